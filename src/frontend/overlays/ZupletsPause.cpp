#include "frontend/overlays/ZupletsPause.h"

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ConnectionsWaiter.h"
#include "controllers/phases/ServerStates.h"
#include "frontend/overlays/DisconnectionScreen.h"
#include "frontend/overlays/PauseScreen.h"
#include "frontend/overlays/SoundUIScreen.h"
#include "progression/GameSession.h"

#include <nlohmann/json.hpp>

namespace {

ServerInputManager& Input()
{
    return *ServerInputManager::instance;
}

}  // namespace

void ZupletsPause::Describe(Fields<ZupletsPause>& fields)
{
    fields.Inherit<SimplePauseScreen>();
    fields.Add("pauseScreen", &ZupletsPause::pauseScreen);
    fields.Add("disconnectionScreen", &ZupletsPause::disconnectionScreen);
    fields.Add("footerCanvas", &ZupletsPause::footerCanvas);
    fields.Add("waitForReconnection", &ZupletsPause::waitForReconnection);
    fields.Add("waitWhenDeserted", &ZupletsPause::waitWhenDeserted);
}

void ZupletsPause::OnActivate()
{
    ServerInputManager& input = Input();
    input.onDeviceDisconnected.Subscribe(this, &ZupletsPause::OnDeviceDisconnected);
    input.onDeviceReconnected.Subscribe(this, &ZupletsPause::OnDeviceReconnected);
    input.onContinuePlaying.Subscribe(this, &ZupletsPause::OnContinuePlaying);
    input.onGoToMenu.Subscribe(this, &ZupletsPause::OnGoToMenu);
    input.onPlayerProfile.Subscribe(this, &ZupletsPause::OnPlayerProfile);
    input.onDeviceQueued.Subscribe(this, &ZupletsPause::OnDeviceQueuedOrDequeued);
    input.onDeviceDequeued.Subscribe(this, &ZupletsPause::OnDeviceQueuedOrDequeued);
    soundScreen->UpdateVolume();
}

void ZupletsPause::OnDeactivate()
{
    const auto input = ServerInputManager::instance;
    if (!input)
        return;
    for (auto* event : {&input->onDeviceDisconnected, &input->onDeviceReconnected, &input->onPlayerProfile,
                        &input->onDeviceQueued, &input->onDeviceDequeued})
        event->UnsubscribeAll(this);
    input->onContinuePlaying.UnsubscribeAll(this);
    input->onGoToMenu.UnsubscribeAll(this);
}

// Only players can vote or resume, so with all of them gone nobody who comes could ever get past this level.
// As long as nobody does, it waits: the phones may just be asleep during a break. Once the players have had their time,
// newcomers take the level over: the seats of those who left are freed for them, so that a whole party that comes
// back on new phones gets in, and the level starts over with them as a continue vote would have it. A newcomer left
// alone goes to the menu.
void ZupletsPause::OnFrame()
{
    const ServerInputManager& input = Input();
    if (!input.connectedDevices.empty() || input.states->currentState == input.states->loading) {
        timeDeserted = 0;
        wasNewcomerTurnedAway = false;
        areSeatsFreed = false;
        return;
    }
    timeDeserted += Time::unscaledDelta();
    // One who is turned away keeps asking, so an earlier attempt need not be remembered.
    const bool isSomebodyWaiting = std::exchange(wasNewcomerTurnedAway, false) || input.numPresent() > 0;
    if (!areSeatsFreed) {
        if (!isSomebodyWaiting || timeDeserted < waitWhenDeserted)
            return;
        RemoveDisconnections();
        areSeatsFreed = true;
        timeDeserted = 0;
    }
    const ServerStates& states = *input.states;
    const Ref<ServerState> phase = states.isPaused() ? states.previousState : states.currentState;
    const bool isUnderWay = phase == states.playing && !GameSession::instance->isWinKept;
    if (isUnderWay && input.numPresent() >= ServerInputManager::k_MinPlayersToStart)
        RemoveDisconnectionsAndRestartLevel();
    else if (!isUnderWay || timeDeserted >= waitWhenDeserted)
        RemoveDisconnectionsAndGoToMenu();
}

void ZupletsPause::TogglePausing()
{
    if (Input().states->currentState == Input().states->loading)
        return;
    if (showing)
        Hide();
    else
        Show();
}

void ZupletsPause::Show()
{
    disconnectionScreen->object().SetActive(false);
    soundScreen->object().SetActive(false);
    pauseScreen->object().SetActive(true);
    Input().Pause();
    showing = true;
}

void ZupletsPause::Hide()
{
    PlayCloseSfx();
    pauseScreen->object().SetActive(false);
    soundScreen->object().SetActive(false);
    Input().Resume();
    if (!Input().isNobodyOffline())
        disconnectionScreen->object().SetActive(true);
    showing = false;
}

void ZupletsPause::ShowPrincipalScreen()
{
    soundScreen->object().SetActive(false);
    pauseScreen->Show();
}

bool ZupletsPause::IsDisconnectionScreenShowing() const
{
    return disconnectionScreen->object().activeSelf();
}

Json ZupletsPause::GetState()
{
    return {{"pause", pauseScreen->object().activeSelf() ? pauseScreen->GetState() : Json()},
            {"sound", soundScreen->object().activeSelf() ? soundScreen->GetState() : Json()}};
}

void ZupletsPause::CheckDisconnections()
{
    for (const DevicePtr& player : Input().players())
        if (!Input().IsOnline(*player))
            OnDeviceDisconnected(player);
}

void ZupletsPause::OnDeviceDisconnected(const DevicePtr& device)
{
    disconnectionScreen->OnDeviceDisconnected(device);
    if (IsDisconnectionScreenShowing())
        ShowContinuePlaying();
    else if (!showDisconnectionScreenRoutine.isRunning())
        showDisconnectionScreenRoutine = StartRoutine(CoShowDisconnectionScreen());
}

Routine ZupletsPause::CoShowDisconnectionScreen()
{
    co_await Seconds(waitForReconnection);
    ShowDisconnectionScreen();
}

void ZupletsPause::ShowDisconnectionScreen()
{
    // Time stops a frame after a pause, so the wait can still run out under the pause menu. Closing that shows it.
    if (showing || !disconnectionScreen->isWaiting())
        return;
    Input().ClearReadyFlags();
    disconnectionScreen->object().SetActive(true);
    ShowContinuePlaying();
}

void ZupletsPause::OnDeviceReconnected(const DevicePtr& device)
{
    disconnectionScreen->OnDeviceReconnected(device);
    pauseScreen->OnDeviceReconnected(device);
    if (!disconnectionScreen->isWaiting())
        showDisconnectionScreenRoutine.Stop();
}

void ZupletsPause::OnContinuePlaying()
{
    disconnectionScreen->ContinueClicked();
}

void ZupletsPause::OnGoToMenu()
{
    disconnectionScreen->GoToMenuClicked();
}

void ZupletsPause::OnPlayerProfile(const DevicePtr& device)
{
    disconnectionScreen->OnPlayerProfile(device);
}

void ZupletsPause::OnDeviceQueuedOrDequeued(const DevicePtr& device)
{
    pauseScreen->OnDeviceReconnected(device);
    if (IsDisconnectionScreenShowing())
        ShowContinuePlaying();
}

void ZupletsPause::ShowContinuePlaying()
{
    Input().ShowContinuePlaying();
}

void ZupletsPause::RemoveDisconnections()
{
    Input().states->ProcessDisconnections();
    disconnectionScreen->StopWaiting();
    Input().RemoveDisconnections();
}

void ZupletsPause::RemoveDisconnectionsAndRestartLevel()
{
    RemoveDisconnections();
    GameSession::instance->StartGame();
}

void ZupletsPause::RemoveDisconnectionsAndGoToMenu()
{
    RemoveDisconnections();
    Input().LoadingGame();
    GameSession::instance->GoToMenu();
}

void ZupletsPause::RemoveDisconnectionsAndContinue()
{
    RemoveDisconnections();
    Input().states->currentState->connectionWaiter->SendState();
}
