#include "controllers/web/AirConsolePlayerDisconnectedInput.h"

#include "controllers/ServerInputManager.h"

#include <algorithm>

void AirConsolePlayerDisconnectedInput::OnContinuePlaying(const DevicePtr& sender)
{
if (hub().numPresent() == 1) {
hub().OnGoToMenuEvent();
return;
}
sender->ready = true;
hub().OnPlayerVotedEvent(sender);

const std::vector<DevicePtr> voters = hub().onlineDevices();
if (!std::ranges::all_of(voters, &DeviceConnection::ready))
return;
for (const DevicePtr& voter : voters)
voter->ready = false;
hub().OnContinuePlayingEvent();
}
