#pragma once

#include "controllers/ConnectionHandler.h"

class Joystick;
class KeyPadServerStates;

/// Where pads would be given their seats. It gives none.
class KeyPadConnectionHandler final : public ConnectionHandler {
public:
    static void Describe(Fields<KeyPadConnectionHandler>& fields);

    void UpdateConnections() {}
    void ConnectDevice(int /*deviceId*/, int /*playerIndex*/, const std::shared_ptr<Joystick>&) {}
    void DisconnectDevice(int /*deviceId*/, const std::string& /*connectionID*/) {}
    void ReconnectDevice(int /*deviceId*/, const std::shared_ptr<Joystick>&) {}

    /// Lets a pad that was just plugged in settle, and then checks its trigger.
    Routine CoCheckTrigger(std::shared_ptr<Joystick> joystick);

private:
    Ref<KeyPadServerStates> serverStates;
};
