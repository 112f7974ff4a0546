/*
 * Dresses one player's badge with a photo, a seat's colour and a status icon. SetProfile passes
 * the device's data on to SetTexture, and the status methods swap icons through ShowOnly. Fading
 * the badge in and out is left to whoever holds it, through fadeUI.
 */
#include "level/hud/PlayerNotification.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiRawImage.h"
#include "foundation/effects/FadeUI.h"
#include "level/hud/PlayerPhoto.h"

void PlayerNotification::Describe(Fields<PlayerNotification>& fields)
{
    fields.Add("avatarImage", &PlayerNotification::avatarImage);
    fields.Add("coloredImages", &PlayerNotification::coloredImages);
    fields.Add("StatusIcons", &PlayerNotification::StatusIcons);
    fields.Add("okIcon", &PlayerNotification::okIcon);
    fields.Add("errorIcon", &PlayerNotification::errorIcon);
    fields.Add("speedUpIcon", &PlayerNotification::speedUpIcon);
    fields.Add("virusUpIcon", &PlayerNotification::virusUpIcon);
    fields.Add("waitingIcon", &PlayerNotification::waitingIcon);
    fields.Add("fadeUI", &PlayerNotification::fadeUI);
}

void PlayerNotification::SetProfile(const DevicePtr& device)
{
    const PlayerProfile& profile = device->playerProfile;
    SetTexture(profile.profilePhoto, device->playerIndex, profile.photoOrientation, profile.bPhotoVerticalMirror);
}

void PlayerNotification::SetTexture(std::shared_ptr<Texture> texture, int colorIndex, int orientation,
                                    bool bVerticalMirror)
{
    ShowPlayerPhoto(*avatarImage, std::move(texture), orientation, bVerticalMirror);
    for (const Ref<UiImage>& image : coloredImages)
        image->SetColor(PlayerColorOf(colorIndex));
}

void PlayerNotification::UpdateAllAtOnceEvent(AllAtOnceType, bool status)
{
    // Remembered so that the next vote can be compared with it. The icon is the same for a vote
    // given and a vote withdrawn.
    allAtOnce = status;
    ShowOnly(speedUpIcon);
}

void PlayerNotification::Reset()
{
    StatusIcons->SetActive(false);
}

void PlayerNotification::ShowOnly(Ref<SceneObject> icon)
{
    StatusIcons->SetActive(true);
    // An empty `icon` matches none of the five, which is how VirusFinished clears them while their
    // parent stays on.
    for (const Ref<SceneObject>& each : {okIcon, errorIcon, speedUpIcon, virusUpIcon, waitingIcon})
        each->SetActive(each == icon);
}
