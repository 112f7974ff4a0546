/*
 * Polls the pads on the screens around a level: zuplet selection, the end of a level, a
 * disconnection and the pause. In the first two, a pad's Accept button marks it ready, and the
 * press that makes `AllReady` true moves the game on. During a disconnection the same button casts
 * a vote to continue.
 */
#include "controllers/pads/KeyPadScreenReceivers.h"

#include "controllers/ServerInputManager.h"
#include "controllers/pads/PadPolling.h"
#include "controllers/phases/ContinueVote.h"
#include "engine/scene/Scenes.h"
#include "frontend/hub/HubZupletsMenu.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "progression/GameSession.h"

namespace {

bool IsDisconnectionScreenShowing()
{
    // Without a pause screen the answer is false.
    return SimplePauseScreen::instance && SimplePauseScreen::instance->IsDisconnectionScreenShowing();
}

}  // namespace

void KeyPadZupletSelection::OnFrame()
{
    PollMasterPause(InputHub());
    // A ready pad is no longer asked, so it cannot choose twice.
    for (const auto& pad : OnlinePads(InputHub()))
        if (!pad->ready)
            pad->ProcessZupletSelection(&OnZupletSelected);
}

void KeyPadZupletSelection::OnZupletSelected(const DevicePtr& pad)
{
    // Only the animation needs the menu; the choice counts without it.
    if (const auto menu = Scenes::Find<HubZupletsMenu>())
        menu->StartRoutine(menu->CoDisappearZuplet(pad->playerIndex, false, false));
    // Set before `AllReady` is asked, so that this pad is counted.
    pad->ready = true;
    pad->selectedZuplet = pad->playerIndex;
    InputHub().OnPlayerSelectedZupletEvent(pad);
    GameSession::instance->OnPlayerSelectedZuplet(*pad);
    if (!InputHub().AllReady())
        return;

    InputHub().LoadingGame();
    // The selection is filled up before the event goes out, so that its listeners find it
    // complete.
    GameSession::instance->FillWithRandomZuplets();
    InputHub().OnCmdZupletsSelectedEvent();
}

void KeyPadEndingLevelInputReceiver::OnActivate()
{
    // Flags left from an earlier screen would otherwise let the first press satisfy `AllReady`.
    InputHub().ClearReadyFlags();
}

void KeyPadEndingLevelInputReceiver::OnFrame()
{
    if (IsDisconnectionScreenShowing())
        return;
    for (const auto& pad : OnlinePads(InputHub())) {
        // The last pad's press may have moved the game on already, which must happen only once.
        if (isActiveAndEnabled())
            pad->ProcessReady(&OnPlayerReady);
    }
}

void KeyPadEndingLevelInputReceiver::OnPlayerReady(const DevicePtr& pad)
{
    pad->ready = true;
    InputHub().OnPlayerReadyToPlayEvent(pad);
    if (InputHub().AllReady())
        GameSession::instance->MoveOnFromResult();
}

void KeyPadPlayerDisconnectedInput::OnFrame()
{
    // The screen is checked again for each pad, since a vote may have closed it.
    for (const auto& pad : OnlinePads(InputHub()))
        if (IsDisconnectionScreenShowing())
            pad->ProcessReady([](const DevicePtr& voter) { VoteToContinue(InputHub(), voter); });
}

void PausedInputReceiver::OnFrame()
{
    PollMasterPause(InputHub());
}
