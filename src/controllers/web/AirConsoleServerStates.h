#pragma once

#include "controllers/phases/ServerStates.h"

#include <map>
#include <string>

/// The phase machine for phones that play in their browsers. All its phases are `AirConsoleServerState`s.
class AirConsoleServerStates final : public ServerStates {
public:
    bool IsPremium(const DeviceConnection& device) const override;

    /// Hands a message to the current phase, if it comes from the phone of a player who is online.
    void OnMessage(int fromDeviceID, const Json& data);

private:
    struct Drops {
        double lastLine = -1e9;  // unscaled seconds
        int unlogged = 0;
    };

    void LogDropped(const DeviceConnection& sender, std::string_view fault);

    std::map<std::string, Drops> dropsByPlayer;  // by user id
};
