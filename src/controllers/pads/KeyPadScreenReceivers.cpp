#include "controllers/pads/KeyPadScreenReceivers.h"

#include "controllers/ServerInputManager.h"
#include "controllers/pads/PadPolling.h"
#include "controllers/phases/ContinueVote.h"
#include "engine/scene/Scenes.h"
#include "frontend/hub/HubZupletsMenu.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "progression/GameSession.h"

namespace {

ServerInputManager& Hub()
{
    return *ServerInputManager::instance;
}

bool IsDisconnectionScreenShowing()
{
    return SimplePauseScreen::instance && SimplePauseScreen::instance->IsDisconnectionScreenShowing();
}

}  // namespace

void KeyPadZupletSelection::OnFrame()
{
    PollMasterPause(Hub());
    for (const auto& pad : OnlinePads(Hub())) {
        if (!pad->ready)
            pad->ProcessZupletSelection(&OnZupletSelected);
    }
}

void KeyPadZupletSelection::OnZupletSelected(const DevicePtr& pad)
{
    if (const auto menu = Scenes::Find<HubZupletsMenu>())
        menu->StartRoutine(menu->CoDisappearZuplet(pad->playerIndex, false, false));
    pad->ready = true;
    pad->selectedZuplet = pad->playerIndex;
    Hub().OnPlayerSelectedZupletEvent(pad);
    GameSession::instance->OnPlayerSelectedZuplet(*pad);
    if (!Hub().AllReady())
        return;

    Hub().LoadingGame();
    GameSession::instance->FillWithRandomZuplets();
    Hub().OnCmdZupletsSelectedEvent();
}

void KeyPadEndingLevelInputReceiver::OnActivate()
{
    Hub().ClearReadyFlags();
}

void KeyPadEndingLevelInputReceiver::OnFrame()
{
    if (IsDisconnectionScreenShowing())
        return;
    for (const auto& pad : OnlinePads(Hub())) {
        // The last pad's press may have moved the game on already, which must happen only once.
        if (isActiveAndEnabled())
            pad->ProcessReady(&OnPlayerReady);
    }
}

void KeyPadEndingLevelInputReceiver::OnPlayerReady(const DevicePtr& pad)
{
    pad->ready = true;
    Hub().OnPlayerReadyToPlayEvent(pad);
    if (Hub().AllReady())
        GameSession::instance->MoveOnFromResult();
}

void KeyPadPlayerDisconnectedInput::OnFrame()
{
    for (const auto& pad : OnlinePads(Hub())) {
        if (IsDisconnectionScreenShowing())
            pad->ProcessReady([](const DevicePtr& voter) { VoteToContinue(Hub(), voter); });
    }
}

void PausedInputReceiver::OnFrame()
{
    PollMasterPause(Hub());
}
