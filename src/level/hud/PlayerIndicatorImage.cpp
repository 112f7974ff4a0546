/*
 * Fills a trap's badge with the players that hold its places: border colour, photo and button
 * hints. A device's index in the list picks the border, the avatar image, the buttons and the trap
 * alike, so these lists run in parallel. SetPlayerProfiles fills each place through ShowPlayer,
 * gathers the tag marks on the way and hands them to the indicator in one go.
 */
#include "level/hud/PlayerIndicatorImage.h"

#include "engine/animation/Animator.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRawImage.h"
#include "level/hud/PlayerIndicator.h"
#include "level/hud/PlayerIndicatorButtons.h"
#include "level/hud/PlayerPhoto.h"

void PlayerIndicatorImage::Describe(Fields<PlayerIndicatorImage>& fields)
{
    fields.Add("playerindicator", &PlayerIndicatorImage::playerindicator);
    fields.Add("borderImages", &PlayerIndicatorImage::borderImages);
    fields.Add("avatarImages", &PlayerIndicatorImage::avatarImages);
    fields.Add("animator", &PlayerIndicatorImage::animator);
    fields.Add("buttons", &PlayerIndicatorImage::buttons);
}

void PlayerIndicatorImage::SetPlayerProfiles(const std::vector<DevicePtr>& deviceConnections)
{
    std::vector<PlayerIndicator::TagMark> tagMarks;
    const auto& traps = playerindicator->traps;
    // In the order in which the badge shows them, left to right.
    const auto addTagMark = [&](const DeviceConnection& device, std::size_t trap, bool toTheLeft) {
        if (auto mark = buttons.front()->MarkOf(device, *traps.at(trap)))
            tagMarks.insert(toTheLeft ? tagMarks.begin() : tagMarks.end(),
                            {PlayerColorOf(device.playerIndex), std::move(mark)});
    };
    // The shorter list sets the end: of three devices with two avatar images, the third is passed
    // over. An empty pointer leaves its place as it was.
    for (std::size_t slot = 0; slot < std::min(deviceConnections.size(), avatarImages.size()); ++slot)
        if (deviceConnections[slot]) {
            ShowPlayer(slot, *deviceConnections[slot]);
            addTagMark(*deviceConnections[slot], slot, false);
        }

    // One player who works both traps gets a hint for each hand.
    if (deviceConnections.size() == 1 && deviceConnections.front() && traps.size() > 1) {
        buttons.front()->SetDeviceConnection(*deviceConnections.front(), *traps[1], true);
        // The loop has already added the mark for trap 0, so going to the front gives the order
        // trap 1, trap 0.
        addTagMark(*deviceConnections.front(), 1, true);
    }
    playerindicator->SetTagMarks(std::move(tagMarks));
}

void PlayerIndicatorImage::ShowPlayer(std::size_t slot, const DeviceConnection& device)
{
    borderImages.at(slot)->SetColor(PlayerColorOf(device.playerIndex));
    ShowPlayerPhoto(*avatarImages[slot], device.playerProfile);
    buttons.at(slot)->SetDeviceConnection(device, *playerindicator->traps.at(slot), false);
}
