/*
 * Fills one player's panel from a device connection. Player passes the connection to its
 * PlayerInfo for the photo and the colour, then, if the player holds roles, instantiates an
 * example and initialises it with itself and the same connection.
 */
#include "level/controls_usage/Player.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiRawImage.h"
#include "level/controls_usage/ControlsUsage.h"
#include "level/controls_usage/DeviceExample.h"
#include "level/hud/PlayerPhoto.h"

namespace ControlsUsage {

void PlayerInfo::Describe(Fields<PlayerInfo>& fields)
{
    fields.Add("playerImage", &PlayerInfo::playerImage);
    fields.Add("coloredImages", &PlayerInfo::coloredImages);
}

void PlayerInfo::SetDeviceConnection(const DeviceConnection& deviceConnection)
{
    OnPlayerProfile(deviceConnection);
    for (const Ref<UiImage>& image : coloredImages)
        image->SetColor(PlayerColorOf(deviceConnection.playerIndex));
}

// Renews the photo alone, since the colour follows from the player index and not from the profile.
void PlayerInfo::OnPlayerProfile(const DeviceConnection& deviceConnection)
{
    ShowPlayerPhoto(*playerImage, deviceConnection.playerProfile);
}

void Player::Describe(Fields<Player>& fields)
{
    fields.Add("playerInfo", &Player::playerInfo);
    fields.Add("deviceExampleParent", &Player::deviceExampleParent);
}

const ControlsUsage& Player::overview() const
{
    return *nPlayers->controlsUsage;
}

void Player::SetDeviceConnection(const DeviceConnection& deviceConnection)
{
    playerInfo->SetDeviceConnection(deviceConnection);
    deviceExampleParent->SetActive(!deviceConnection.roles.empty());
    if (deviceConnection.roles.empty())
        return;
    // The number of roles picks the template. It is reached through nPlayers, which must be set
    // before this call.
    Instantiate(overview().DeviceExampleTemplate(deviceConnection.roles.size()), deviceExampleParent)
        ->GetComponent<DeviceExample>()
        ->Init(*this, deviceConnection);
}

}  // namespace ControlsUsage
