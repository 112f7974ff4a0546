/*
 * Shows the pause screen and keeps a record of who left, returned or joined during the pause.
 * Newcomers go to the interrupted phase's waiter at once, while leaves and returns collect in
 * lists. ProcessDisconnections later empties those lists into that waiter, leaves first.
 * Mastership is the exception: it moves during the pause, so that somebody online can end it.
 */
#include "controllers/phases/PausedConnectionWaiter.h"

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerStates.h"
#include "engine/core/Random.h"
#include "frontend/overlays/SimplePauseScreen.h"

#include <algorithm>

namespace {

void SendPauseScreen(DeviceConnection& device)
{
    if (SimplePauseScreen::instance && SimplePauseScreen::instance->isPlayingVideo)
        device.SendShowWaitingScreen(true, "", "");
    else
        device.SendShowPauseScreen();
}

// Keeps a device in one of the two lists at most, and once. Leaving, returning and leaving again
// ends as a single entry in disconnections, so only the last change is handed on.
void Move(const DevicePtr& device, std::vector<DevicePtr>& from, std::vector<DevicePtr>& to)
{
    std::erase(from, device);
    if (std::ranges::find(to, device) == to.end())
        to.push_back(device);
}

}  // namespace

void PausedConnectionWaiter::OnNewDeviceConnected(const DevicePtr& device)
{
    // The interrupted phase sends a screen of its own, so the pause screen has to follow it to be
    // the one that stays. That phase may also turn the device away; the late joiner check in
    // ProcessDisconnections then passes over the entry.
    states().previousState->connectionWaiter->OnNewDeviceConnected(device);
    newcomers.push_back(device);
    SendPauseScreen(*device);
}

void PausedConnectionWaiter::OnDeviceDisconnected(const DevicePtr& device)
{
    Move(device, reconnections, disconnections);
    const std::vector<DevicePtr> online = hub().onlineDevices();
    // With nobody online there is no heir and the master stays on record. OnDeviceReconnected can
    // then pass the role to the first who returns.
    if (hub().IsMaster(*device) && !online.empty()) {
        const DevicePtr& heir = online[Random::Index(online.size())];
        hub().masterDeviceId = heir->uid;
        SendPauseScreen(*heir);
    }
}

void PausedConnectionWaiter::OnDeviceReconnected(const DevicePtr& device)
{
    Move(device, disconnections, reconnections);
    const DevicePtr master = hub().master();
    // Applies to a pause of play only. A master who is still online keeps the role.
    if (states().previousState == states().playing && !(master && hub().IsOnline(*master)))
        hub().masterDeviceId = device->uid;
    SendPauseScreen(*device);
}

void PausedConnectionWaiter::SendState()
{
    for (const DevicePtr& player : hub().players())
        SendPauseScreen(*player);
}

void PausedConnectionWaiter::ProcessDisconnections(bool isRestarting)
{
    // Works before and after the resume: while paused the interrupted phase is the previous one,
    // afterwards it is the current one again.
    const Ref<ServerState> interrupted = states().isPaused() ? states().previousState : states().currentState;
    // A scene change can end a pause without a resume, so an entry may be left from an earlier one and no longer true.
    for (const DevicePtr& device : std::exchange(disconnections, {}))
        if (hub().IsPlayer(*device) && (isRestarting || !hub().IsOnline(*device)))
            interrupted->connectionWaiter->OnDeviceDisconnected(device);
    for (const DevicePtr& device : std::exchange(reconnections, {}))
        if (hub().IsOnline(*device))
            interrupted->connectionWaiter->OnDeviceReconnected(device);
    // A phase sends its screen to players only, which would leave a late joiner on the pause screen.
    for (const DevicePtr& device : std::exchange(newcomers, {}))
        if (hub().IsLateJoiner(*device))
            device->SendShowWaitingScreen(false, "IDS_APP_WAITING_TEXT_NEXTLEVEL", "");
}
