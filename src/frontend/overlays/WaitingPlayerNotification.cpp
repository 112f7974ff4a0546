/*
 * Fills a player's card with photo, name and colour, and shows either the error or the ok icon
 * according to whether the device is online. A disconnection brings the card up, and the header's
 * DeviceConnected takes it down again.
 */
#include "frontend/overlays/WaitingPlayerNotification.h"

#include "controllers/ServerInputManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRawImage.h"
#include "engine/ui/UiText.h"
#include "level/hud/PlayerPhoto.h"

void WaitingPlayerNotification::Describe(Fields<WaitingPlayerNotification>& fields)
{
    fields.Add("avatarImage", &WaitingPlayerNotification::avatarImage);
    fields.Add("playerName", &WaitingPlayerNotification::playerName);
    fields.Add("coloredImages", &WaitingPlayerNotification::coloredImages);
    fields.Add("errorIcon", &WaitingPlayerNotification::errorIcon);
    fields.Add("okIcon", &WaitingPlayerNotification::okIcon);
}

void WaitingPlayerNotification::SetProfile(const DevicePtr& deviceConnection)
{
    ShowPlayerPhoto(*avatarImage, deviceConnection->playerProfile);
    playerName->SetText(deviceConnection->playerProfile.playerName);
    for (const auto& image : coloredImages)
        image->SetColor(PlayerColorOf(deviceConnection->playerIndex));
    // Online status is asked for afresh, so a profile that arrives while the phone is away keeps
    // the error icon.
    ShowOnline(ServerInputManager::instance->IsOnline(*deviceConnection));
}

void WaitingPlayerNotification::DeviceDisconnected()
{
    object().SetActive(true);
    ShowOnline(false);
}

void WaitingPlayerNotification::ShowOnline(bool isOnline)
{
    errorIcon->SetActive(!isOnline);
    okIcon->SetActive(isOnline);
}
