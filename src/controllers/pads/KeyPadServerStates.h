#pragma once

#include "controllers/phases/ServerStates.h"

class KeyPadConnectionHandler;

/// A phase of the pad path. Pads have no screen to be sent, and the receivers beside it poll them by themselves.
class KeyPadServerState final : public ServerState {};

/// The phase machine for game pads that are plugged into the host.
class KeyPadServerStates final : public ServerStates {
public:
    static void Describe(Fields<KeyPadServerStates>& fields);

    void UpdateConnections() override;

    /// By seat.
    std::vector<std::shared_ptr<Texture>> defaultAvatars;

private:
    Ref<KeyPadConnectionHandler> connectionHandler;
};
