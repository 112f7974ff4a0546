/*
 * Hands the sender's vote to the shared count in VoteToContinue.
 */
#include "controllers/web/AirConsolePlayerDisconnectedInput.h"

#include "controllers/phases/ContinueVote.h"

void AirConsolePlayerDisconnectedInput::OnContinuePlaying(const DevicePtr& sender)
{
    VoteToContinue(hub(), sender);
}
