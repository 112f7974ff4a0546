/*
 * Counts ready flags as votes and raises the hub's event once they are complete.
 */
#include "controllers/phases/ContinueVote.h"

#include "controllers/ServerInputManager.h"

#include <algorithm>

void VoteToContinue(ServerInputManager& hub, const DevicePtr& device)
{
    if (hub.numPresent() == 1) {
        hub.OnGoToMenuEvent();
        return;
    }
    // Set before the count below, so the last voter's own vote completes it.
    device->ready = true;
    hub.OnPlayerVotedEvent(device);

    const std::vector<DevicePtr> voters = hub.onlineDevices();
    if (!std::ranges::all_of(voters, &DeviceConnection::ready))
        return;
    // Cleared before the event, so old votes do not carry over.
    for (const DevicePtr& voter : voters)
        voter->ready = false;
    hub.OnContinuePlayingEvent();
}
