#pragma once

#include "controllers/ConnectionHandler.h"

class NetworkServerStates;
struct NetworkMessage;

/// Greets the phones that connect over the local network. It gives none of them a seat.
class NetworkConnectionHandler final : public ConnectionHandler {
public:
    static void Describe(Fields<NetworkConnectionHandler>& fields);

    void OnClientConnected(const NetworkMessage& message);
    void OnClientDisconnected(const NetworkMessage&) {}
    void OnDeviceInfo(const NetworkMessage&) {}
    void OnSelfieTaken(const NetworkMessage&) {}

private:
    Ref<NetworkServerStates> serverStates;
};
