/*
 * Routes the phones' main menu messages to the input manager. Each handler decodes its message
 * into a record and raises the matching event there, so nothing is kept here.
 */
#include "controllers/lan/receivers/MainMenuInputReceiver.h"

#include "controllers/ServerInputManager.h"
#include "controllers/lan/NetworkRecords.h"

NetworkMessageImplementor::Handlers MainMenuInputReceiver::messageHandlers()
{
    // The names are the keys by which messages are matched. Choosing an option or a level is
    // wrapped in MasterOnly, while the intro input is not.
    return {{"OnOptionSelected", MasterOnly({this, &MainMenuInputReceiver::OnOptionSelected})},
            {"OnFirstZupletsIntroInput", {this, &MainMenuInputReceiver::OnFirstZupletsIntroInput}},
            {"OnLevelSelected", MasterOnly({this, &MainMenuInputReceiver::OnLevelSelected})},
            {"OnBack", {this, &MainMenuInputReceiver::Ignore}}};
}

void MainMenuInputReceiver::OnOptionSelected(const NetworkMessage& message)
{
    hub().OnOptionSelectedEvent(ReadMessage<MsgOptionSelected>(message));
}

void MainMenuInputReceiver::OnFirstZupletsIntroInput(const NetworkMessage& message)
{
    hub().OnFirstZupletsIntroInputReceived(ReadMessage<MsgFirstZupletsIntroInput>(message).value);
}

void MainMenuInputReceiver::OnLevelSelected(const NetworkMessage& message)
{
    hub().OnLevelSelectedEvent(ReadMessage<MsgLevelSelected>(message));
}
