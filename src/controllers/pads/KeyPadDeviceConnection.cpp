#include "controllers/pads/KeyPadDeviceConnection.h"

KeyPadDeviceConnection::KeyPadDeviceConnection(int playerIndex, int deviceId, std::shared_ptr<Joystick> joystick,
                                               std::shared_ptr<Texture> profilePhoto)
    : joystick(std::move(joystick))
{
    this->playerIndex = playerIndex;
    id = deviceId;
    playerProfile.playerName = "Player " + std::to_string(playerIndex + 1);
    playerProfile.profilePhoto = std::move(profilePhoto);
}

std::string KeyPadDeviceConnection::GetInputSide(int controlIndex) const
{
    if (!isSplit())
        return "R";
    std::size_t own = 0;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        if (roles[i].controlIndex == controlIndex)
            own = i;
    }
    return controlIndex < roles[(own + 1) % roles.size()].controlIndex ? "L" : "R";
}
