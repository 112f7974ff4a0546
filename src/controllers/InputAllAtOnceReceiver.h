#pragma once

#include "controllers/DeviceConnection.h"
#include "controllers/lan/NetworkMessageImplementor.h"
#include "controllers/protocol/AllAtOnceType.h"

#include <tsl/ordered_map.h>

/// Keeps the votes for actions that last only while every player holds the button, such as fast forward.
class InputAllAtOnceReceiver final : public NetworkMessageImplementor {
public:
    static void Describe(Fields<InputAllAtOnceReceiver>& fields);

    Handlers messageHandlers() override;

    /// A vote for fast forward, the only such button that controllers have.
    void OnInputAllAtOnceAction(const DevicePtr& device, bool status);
    void OnNetworkEvtAllAtOnceAction(const NetworkMessage&) {}
    /// Ignores a `deviceId` that is no player's `uid`.
    void SetUIDState(AllAtOnceType type, const std::string& deviceId, bool status);
    bool IsActionActive(AllAtOnceType type) const;

    /// Withdraws every vote, as if the players had let go.
    void Reset();
    void ResetPlayer(const std::string& resetDeviceId);
    void OnClientDisconnected(const DevicePtr& device) { ResetPlayer(device->uid); }
    /// Forgets every vote without telling anybody.
    void Clear();

private:
    using Votes = tsl::ordered_map<std::string, bool>;
    static constexpr std::array kActions = {AllAtOnceType::KillZuplets, AllAtOnceType::TimeFaster,
                                            AllAtOnceType::ContinuePlaying, AllAtOnceType::GoToMenu};

    const Votes& VotesFor(AllAtOnceType type) const { return actionNumPlayers.at(static_cast<std::size_t>(type)); }

    bool trace = false;
    std::array<Votes, kActions.size()> actionNumPlayers;
};
