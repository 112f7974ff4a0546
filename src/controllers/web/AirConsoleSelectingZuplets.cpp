/*
 * Handles the phase in which players pick and dress their creatures. OnMessage reads the message
 * id and sends the message to the selection receiver, the master accepter, the pause toggle or the
 * customization screen. The receiver raises events on the hub, and the confirmation that makes
 * everyone ready also loads the game.
 */
#include "controllers/web/AirConsoleSelectingZuplets.h"

#include "controllers/ServerInputManager.h"
#include "controllers/protocol/JsonForm.h"
#include "controllers/web/AirConsoleMasterAccepter.h"
#include "engine/scene/Scenes.h"
#include "frontend/selection/CustomizationScreens.h"
#include "progression/GameSession.h"

namespace {

// Takes the arrow as a member pointer, so the four directions share one lookup. Without a
// customization screen in the scene, the press is dropped.
void PressArrow(void (CustomizationScreens::*arrow)(const DevicePtr&), const DevicePtr& sender)
{
    if (const auto screens = Scenes::Find<CustomizationScreens>())
        (*screens.*arrow)(sender);
}

}  // namespace

void AirConsoleZupletSelection::OnZupletSelected(const DevicePtr& sender)
{
    // A confirmation without a chosen creature is ignored, so the player does not become ready.
    if (sender->selectedZuplet == DeviceConnection::kNoZuplet)
        return;
    // Set before the events and before AllReady(), so both already see this player as ready.
    sender->ready = true;
    hub().OnPlayerSelectedZupletEvent(sender);
    GameSession::instance->OnPlayerSelectedZuplet(*sender);
    if (!hub().AllReady())
        return;

    // Runs before the random fill, so creatures that nobody chose cannot count towards the trophy.
    hub().CheckSameLookTrophy();
    hub().LoadingGame();
    GameSession::instance->FillWithRandomZuplets();
    hub().OnCmdZupletsSelectedEvent();
}

void AirConsoleZupletSelection::OnZupletSelectNext(const DevicePtr& sender, const Json& data)
{
    hub().OnZupletSelectedNextEvent(sender, ReadJson<MsgZupletSelectNext>(data).bRight);
}

void AirConsoleZupletSelection::OnBack(const DevicePtr& sender)
{
    hub().OnMenuBackEvent(sender);
}

void AirConsoleSelectingZuplets::Describe(Fields<AirConsoleSelectingZuplets>& fields)
{
    // Names ServerState directly, because AirConsoleServerState between them has no fields of its
    // own.
    fields.Inherit<ServerState>();
    fields.Add("zupletSelection", &AirConsoleSelectingZuplets::zupletSelection);
    fields.Add("masterAccepter", &AirConsoleSelectingZuplets::masterAccepter);
}

void AirConsoleSelectingZuplets::OnMessage(const DevicePtr& sender, const Json& data)
{
    switch (ReadMessageId(data)) {
    case MsgTypes::MasterAccepted: masterAccepter->OnMasterAccepted(sender); break;
    case MsgTypes::ZupletSelected: zupletSelection->OnZupletSelected(sender); break;
    case MsgTypes::ZupletSelectNext: zupletSelection->OnZupletSelectNext(sender, data); break;
    case MsgTypes::Back: zupletSelection->OnBack(sender); break;
    case MsgTypes::TogglePause: TogglePause(); break;
    case MsgTypes::UpClicked: PressArrow(&CustomizationScreens::UpClicked, sender); break;
    case MsgTypes::LeftClicked: PressArrow(&CustomizationScreens::LeftClicked, sender); break;
    case MsgTypes::RightClicked: PressArrow(&CustomizationScreens::RightClicked, sender); break;
    case MsgTypes::DownClicked: PressArrow(&CustomizationScreens::DownClicked, sender); break;
    // Other ids are dropped without a log line, since this override does not call the base class.
    default: break;
    }
}
