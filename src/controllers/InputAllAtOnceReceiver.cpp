/*
 * Counts who is holding a button and tells the hub when the whole group starts or stops agreeing.
 * Votes are kept per action and per player `uid`, and they all change through `SetUIDState`,
 * except that `Clear` empties the tables directly. `SetUIDState` asks `IsActionActive` before and
 * after the change, so the hub's action is called on a flip only, while the player event goes out
 * for every accepted vote.
 */
#include "controllers/InputAllAtOnceReceiver.h"

#include "controllers/ServerInputManager.h"
#include "engine/core/EnumNames.h"

#include <algorithm>

void InputAllAtOnceReceiver::Describe(Fields<InputAllAtOnceReceiver>& fields)
{
    fields.Inherit<InputReceiver>();
    fields.Add("trace", &InputAllAtOnceReceiver::trace);
}

NetworkMessageImplementor::Handlers InputAllAtOnceReceiver::messageHandlers()
{
    // The bound handler has an empty body, so this message changes no vote here.
    return {{"OnNetworkEvtAllAtOnceAction", {this, &InputAllAtOnceReceiver::OnNetworkEvtAllAtOnceAction}}};
}

void InputAllAtOnceReceiver::OnInputAllAtOnceAction(const DevicePtr& device, bool status)
{
    SetUIDState(AllAtOnceType::TimeFaster, device->uid, status);
}

void InputAllAtOnceReceiver::SetUIDState(AllAtOnceType type, const std::string& deviceId, bool status)
{
    if (!hub().deviceConnections.contains(deviceId))
        return;
    // A copy of the pointer, which keeps the session alive if a handler below takes it out of the
    // table.
    const DevicePtr voter = hub().deviceConnections.at(deviceId);

    const bool wasActive = IsActionActive(type);
    actionNumPlayers.at(static_cast<std::size_t>(type))[deviceId] = status;
    // With three players, the first two presses leave the action off, the third switches it on,
    // and the first release switches it off again.
    if (IsActionActive(type) != wasActive)
        hub().AllAtOnceAction(type, !wasActive);
    hub().OnPlayerAllAtOnceEvent(voter, type, status);
    if (trace)
        Log::Info("OnNetworkEvtAllAtOnceAction! -> type: {} status: {}", EnumName(type), status ? "True" : "False");
}

bool InputAllAtOnceReceiver::IsActionActive(AllAtOnceType type) const
{
    // What to do about the missing players is the one thing that they have no say in.
    const bool onlineOnly = type == AllAtOnceType::ContinuePlaying || type == AllAtOnceType::GoToMenu;
    // With four players of whom one is offline, three votes are enough to continue, but fast
    // forward still waits for the fourth.
    const DeviceTable& voters = onlineOnly ? hub().connectedDevices : hub().deviceConnections;
    const Votes& votes = VotesFor(type);
    // `all_of` is true for an empty range, so without the first test an action would be active
    // with nobody there. A player who has never voted counts as a no.
    return !voters.empty() && std::all_of(voters.begin(), voters.end(), [&votes](const auto& voter) {
        const auto vote = votes.find(voter.second->uid);
        return vote != votes.end() && vote->second;
    });
}

void InputAllAtOnceReceiver::Reset()
{
    for (const AllAtOnceType type : kActions) {
        // Looped over as a copy, because `SetUIDState` writes to the same table and calls out to
        // handlers in between.
        const Votes before = VotesFor(type);
        for (const auto& [uid, vote] : before)
            SetUIDState(type, uid, false);
    }
}

void InputAllAtOnceReceiver::ResetPlayer(const std::string& resetDeviceId)
{
    // Skipping actions without an entry spares the listeners an event about a vote that was never
    // cast.
    for (const AllAtOnceType type : kActions)
        if (VotesFor(type).contains(resetDeviceId))
            SetUIDState(type, resetDeviceId, false);
}

void InputAllAtOnceReceiver::Clear()
{
    for (Votes& votes : actionNumPlayers)
        votes.clear();
}
