#pragma once

#include "controllers/ConnectionHandler.h"

class AirConsoleServerStates;
class ServerInputManager;

/// Turns the phones that come and go on the link into players, and passes their messages on.
class AirConsoleConnectionHandler final : public ConnectionHandler {
public:
    static void Describe(Fields<AirConsoleConnectionHandler>& fields);

    void OnCreate() override;

private:
    void OnConnect(int device_id);
    void ConnectDevice(const std::string& uid, int id, int playerIndex);
    void ReconnectDevice(const std::string& uid, int deviceId);
    void DisconnectDevice(int deviceId);
    void OnMessage(int fromDeviceID, const Json& data);

    void RefreshMasterAndScreens();
    ServerInputManager& hub() const;

    Ref<AirConsoleServerStates> serverStates;
};
