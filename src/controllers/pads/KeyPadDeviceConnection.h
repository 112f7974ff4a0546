#pragma once

#include "controllers/DeviceConnection.h"
#include "controllers/pads/Joystick.h"

/// The session of a player who holds a game pad. Nothing is ever sent to it.
class KeyPadDeviceConnection final : public DeviceConnection {
public:
    KeyPadDeviceConnection(int playerIndex, int deviceId, std::shared_ptr<Joystick> joystick,
                           std::shared_ptr<Texture> profilePhoto);

    std::string connectionID() const override { return std::to_string(joystick->index); }
    /// "L" or "R": the hand that works that control.
    std::string GetInputSide(int controlIndex) const;

    std::shared_ptr<Joystick> joystick;

private:
    /// It holds two controls of one kind, one for each hand.
    bool isSplit() const { return roles.size() >= 2 && roles[0].widgetType == roles[1].widgetType; }
};
