/*
 * Handles the phones' input in the menus. OnMessage sends each known message id to the receiver,
 * the master accepter or the pause toggle, and the receiver parses the data and raises the
 * matching hub event. Choosing an option or a level is checked against the master here, while
 * going back and the intro input are not.
 */
#include "controllers/web/AirConsoleZupletsMenuing.h"

#include "controllers/ServerInputManager.h"
#include "controllers/protocol/JsonForm.h"
#include "controllers/web/AirConsoleMasterAccepter.h"

void AirConsoleMainMenuInputReceiver::OnOptionSelected(const DevicePtr& sender, const Json& data)
{
    // The check comes before the parsing, so a choice from anyone else is dropped unread, even a
    // malformed one.
    if (hub().IsMaster(*sender))
        hub().OnOptionSelectedEvent(ReadJson<MsgOptionSelected>(data));
}

void AirConsoleMainMenuInputReceiver::OnLevelSelected(const DevicePtr& sender, const Json& data)
{
    if (hub().IsMaster(*sender))
        hub().OnLevelSelectedEvent(ReadJson<MsgLevelSelected>(data));
}

void AirConsoleMainMenuInputReceiver::OnBack(const DevicePtr& sender)
{
    // Passes the sender along, so that listeners can tell who asked to go back.
    hub().OnMenuBackEvent(sender);
}

void AirConsoleMainMenuInputReceiver::OnFirstZupletsIntroInput(const Json& data)
{
    hub().OnFirstZupletsIntroInputReceived(ReadJson<MsgFirstZupletsIntroInput>(data).value);
}

void AirConsoleZupletsMenuing::Describe(Fields<AirConsoleZupletsMenuing>& fields)
{
    fields.Inherit<ServerState>();
    fields.Add("inputReceiver", &AirConsoleZupletsMenuing::inputReceiver);
    fields.Add("masterAccepter", &AirConsoleZupletsMenuing::masterAccepter);
}

void AirConsoleZupletsMenuing::OnMessage(const DevicePtr& sender, const Json& data)
{
    // ReadMessageId and ReadJson can throw MalformedMessage; AirConsoleServerStates::OnMessage
    // catches it and drops the message.
    switch (ReadMessageId(data)) {
    case MsgTypes::MasterAccepted: masterAccepter->OnMasterAccepted(sender); break;
    case MsgTypes::OptionSelected: inputReceiver->OnOptionSelected(sender, data); break;
    case MsgTypes::LevelSelected: inputReceiver->OnLevelSelected(sender, data); break;
    case MsgTypes::Back: inputReceiver->OnBack(sender); break;
    case MsgTypes::FirstZupletsIntroInput: inputReceiver->OnFirstZupletsIntroInput(data); break;
    case MsgTypes::TogglePause: TogglePause(); break;
    default: break;
    }
}
