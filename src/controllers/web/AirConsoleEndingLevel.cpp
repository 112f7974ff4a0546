/*
 * Ends the result screen by the players' ready flags: activation clears them, each ready message
 * sets the sender's, and the session moves on when all are set.
 */
#include "controllers/web/AirConsoleEndingLevel.h"

#include "controllers/ServerInputManager.h"
#include "controllers/protocol/JsonForm.h"
#include "controllers/web/AirConsolePlayerDisconnectedInput.h"
#include "progression/GameSession.h"

void AirConsoleEndingLevelInputReceiver::OnActivate()
{
    // A flag left over from an earlier phase would count as an answer to this screen.
    hub().ClearReadyFlags();
}

void AirConsoleEndingLevelInputReceiver::OnPlayerReady(const DevicePtr& sender)
{
    hub().OnPlayerReadyToPlayEvent(sender);
    // Set before the question below, or the last player's own message would not count. A second
    // message from the same player sets the same flag and adds nothing.
    sender->ready = true;
    if (hub().AllReady())
        GameSession::instance->MoveOnFromResult();
}

void AirConsoleEndingLevel::Describe(Fields<AirConsoleEndingLevel>& fields)
{
    fields.Inherit<ServerState>();
    fields.Add("endingLevelInputReceiver", &AirConsoleEndingLevel::endingLevelInputReceiver);
    fields.Add("playerDisconnectedInput", &AirConsoleEndingLevel::playerDisconnectedInput);
}

void AirConsoleEndingLevel::OnMessage(const DevicePtr& sender, const Json& data)
{
    switch (ReadMessageId(data)) {
    case MsgTypes::PlayerReady: endingLevelInputReceiver->OnPlayerReady(sender); break;
    case MsgTypes::PlayerDisconnected: playerDisconnectedInput->OnContinuePlaying(sender); break;
    default: break;
    }
}
