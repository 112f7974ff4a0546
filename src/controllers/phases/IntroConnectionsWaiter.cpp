/*
 * Seats newcomers on a waiting screen and frees the seat on a drop, raising no event of its own.
 */
#include "controllers/phases/IntroConnectionsWaiter.h"

#include "controllers/ServerInputManager.h"

void IntroConnectionsWaiter::OnNewDeviceConnected(const DevicePtr& device)
{
    if (Admit(device))
        device->SendShowWaitingScreen(false, "", "");
}

void IntroConnectionsWaiter::OnDeviceDisconnected(const DevicePtr& device)
{
    Unseat(device);
}
