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
    for (std::size_t slot = 0; slot < std::min(deviceConnections.size(), avatarImages.size()); ++slot)
        if (deviceConnections[slot])
            ShowPlayer(slot, *deviceConnections[slot]);

    // One player who works both traps gets a hint for each hand.
    const auto& traps = playerindicator->traps;
    if (deviceConnections.size() == 1 && deviceConnections.front() && traps.size() > 1)
        buttons.front()->SetDeviceConnection(*deviceConnections.front(), *traps[1], true);
}

void PlayerIndicatorImage::ShowPlayer(std::size_t slot, const DeviceConnection& device)
{
    borderImages.at(slot)->SetColor(PlayerColorOf(device.playerIndex));
    ShowPlayerPhoto(*avatarImages[slot], device.playerProfile);
    buttons.at(slot)->SetDeviceConnection(device, *playerindicator->traps.at(slot), false);
}
