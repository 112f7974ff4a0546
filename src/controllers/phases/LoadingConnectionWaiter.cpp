/*
 * Keeps controllers on the waiting screen during a load and lets newcomers queue for a seat.
 */
#include "controllers/phases/LoadingConnectionWaiter.h"

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerStates.h"

void LoadingConnectionWaiter::OnNewDeviceConnected(const DevicePtr& device)
{
    CheckSpot(device);
}

void LoadingConnectionWaiter::OnDeviceDisconnected(const DevicePtr& device)
{
    // Acts on late joiners only, so a player who drops here stays seated.
    states().DequeueConnection(device);
}

void LoadingConnectionWaiter::OnDeviceReconnected(const DevicePtr& device)
{
    device->SendShowWaitingScreen(false, "", "");
    ConnectionsWaiter::OnDeviceReconnected(device);
}

void LoadingConnectionWaiter::SendState()
{
    hub().SendWaitingScreen(false);
}
