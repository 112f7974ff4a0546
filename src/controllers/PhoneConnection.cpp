/*
 * Fills in one message per screen and hands it to `Send`, which each kind of phone session
 * implements for its own transport. The protected queries let a derived class switch parts of a
 * screen on or off. Seat, roles, master and readiness are read at the moment of the call, so the
 * hub must be up to date first, and a later change reaches the phone only with another send.
 */
#include "controllers/PhoneConnection.h"

#include "controllers/ServerInputManager.h"
#include "controllers/protocol/ScreenMessages.h"
#include "foundation/MainSystemServer.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "platform/World.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"

#include <nlohmann/json.hpp>

namespace {

// Where the main system is not a `MainSystemServer` there is no focus to ask for, and the host
// counts as focused.
bool HostHasFocus()
{
    const auto root = MainSystem::instance.As<MainSystemServer>();
    return !root || root->focus;
}

// Level indices start at zero, so in a world of five levels index 4 is the last: 5 == 4 + 1.
// Without a world the answer is no.
bool IsLastLevelOfWorld(const GameSession& session)
{
    return session.world && std::ssize(session.world->worldBase->levels) == session.levelIdx + 1;
}

}  // namespace

void PhoneConnection::SendPlayerIndex()
{
    MsgEvtPlayerIndex message;
    message.playerIndex = playerIndex;
    // `at` throws for a seat outside 0 to 3, so the seat has to be assigned before this is sent.
    message.playerColor = InputHub().playerColors->_ClientColors.at(playerIndex);
    message.playerAddColor = InputHub().playerColors->_ClientAddColor;
    message.showUserProfile = asksForProfile();
    message.bFirstZupletsIntroClient = showsFirstRunIntro();
    Send(message);
}

void PhoneConnection::SendStartGame()
{
    MsgEvtStartGame message;
    // The roles go out as a snapshot in JSON text, so `AddRole` has to be called beforehand.
    message.playerRoles = JSONRoles();
    message.master = InputHub().IsMaster(*this);
    Send(message);
}

void PhoneConnection::SendShowPauseScreen()
{
    MsgShowPauseScreen message;
    // Only a master who may steer, on a focused host with a pause screen present, gets the menu;
    // everybody else waits. The last condition also guarantees that the pointer used below is not
    // null.
    message.wait =
        !(InputHub().IsMaster(*this) && steersPauseScreen() && HostHasFocus() && SimplePauseScreen::instance);
    if (!message.wait)
        message.state = SimplePauseScreen::instance->GetState().dump();
    Send(message);
}

void PhoneConnection::SendShowWaitingScreen(bool lookAtTV, const std::string& messageID, const std::string& messageInfo)
{
    MsgShowWaitingScreenInfo message;
    message.lookAtTV = lookAtTV;
    message.messageID = messageID;
    message.messageInfo = messageInfo;
    Send(message);
}

void PhoneConnection::SendShowZupletSelector()
{
    MsgEvtShowZupletSelector message;
    message.ready = ready;
    message.master = InputHub().IsMaster(*this);
    message.unlockedPropIds = SaveHandler::instance->saveData().props;
    Send(message);
}

void PhoneConnection::SendShowZupletsMenu(const Json& zupletsMenuServerData)
{
    MsgShowZupletsMenu message;
    message.zupletsMenuState = zupletsMenuServerData.dump();
    message.bFirstZupletsIntro = showsFirstRunIntro();
    Send(message);
}

void PhoneConnection::SendLevelStatus()
{
    const GameSession& session = *GameSession::instance;
    Send(MsgEvtLevelStatus(session.levelStatus, IsLastLevelOfWorld(session)));
}

void PhoneConnection::SendShowContinuePlaying()
{
    // Here `ready` is this player's own vote to go on, sent along so that a phone shown the screen
    // again knows it has voted.
    Send(MsgShowContinuePlaying(InputHub().numPresent(), ready));
}

void PhoneConnection::SendShowAcceptMaster()
{
    Send(MsgShowAcceptMaster());
}

void PhoneConnection::SendPlayerDisconnected()
{
    Send(MsgPlayerDisconnected());
}

void PhoneConnection::SendDeadFeedback(std::int64_t milliseconds)
{
    MsgEvtDeadFeedback message;
    message.milliseconds = milliseconds;
    Send(message);
}

void PhoneConnection::SendVirusEventSoundAllFeedback()
{
    Send(MsgEvtVirusSoundEventAll());
}

void PhoneConnection::SendFirstZupletsIntroState(int state)
{
    MsgFirstZupletsIntroState message;
    message.state = state;
    Send(message);
}

void PhoneConnection::Kick()
{
    // Only tells the phone. It neither calls `Disconnect` nor touches the hub's tables.
    Send(MsgEvtNotAllowedConnection());
}
