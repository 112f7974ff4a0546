/*
 * Chooses between the phase's own screen and the vote to go on, by whether any player is offline.
 * Derived waiters supply the screens.
 */
#include "controllers/phases/SeatKeepingWaiter.h"

#include "controllers/ServerInputManager.h"

void SeatKeepingWaiter::OnNewDeviceConnected(const DevicePtr& device)
{
    CheckSpot(device);
}

void SeatKeepingWaiter::OnDeviceDisconnected(const DevicePtr& device)
{
    hub().OnDeviceDisconnectedEvent(device);
}

void SeatKeepingWaiter::OnDeviceReconnected(const DevicePtr& device)
{
    // With two players missing, the first to return brings up the vote again, and the second gets
    // WelcomeBack.
    if (hub().isNobodyOffline())
        WelcomeBack(*device);
    else
        hub().ShowContinuePlaying();
    ConnectionsWaiter::OnDeviceReconnected(device);
}

void SeatKeepingWaiter::SendState()
{
    if (!hub().isNobodyOffline()) {
        hub().ShowContinuePlaying();
        return;
    }
    for (const DevicePtr& device : hub().onlineDevices())
        SendScreen(*device);
}
