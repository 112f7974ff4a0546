#pragma once

#include "controllers/phases/ServerStates.h"

/// The phase machine for phones that play in their browsers. All its phases are `AirConsoleServerState`s.
class AirConsoleServerStates final : public ServerStates {
public:
    bool IsPremium(const DeviceConnection& device) const override;

    /// Hands a message to the current phase, if it comes from the phone of a player who is online.
    void OnMessage(int fromDeviceID, const Json& data);
};
