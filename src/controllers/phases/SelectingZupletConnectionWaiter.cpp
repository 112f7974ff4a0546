/*
 * Keeps the creature selector in step with who is present. A newcomer gets it if there is a
 * master, and a departure frees the seat and clears the ready flags before the others are told.
 */
#include "controllers/phases/SelectingZupletConnectionWaiter.h"

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerStates.h"

void SelectingZupletConnectionWaiter::OnNewDeviceConnected(const DevicePtr& device)
{
    if (!Admit(device))
        return;
    CheckHideHostDiscoveryServer();
    if (!hub().master())
        device->SendShowAcceptMaster();
    else if (hub().IsMaster(*device))
        SendState();
    else
        device->SendShowZupletSelector();
}

void SelectingZupletConnectionWaiter::OnDeviceDisconnected(const DevicePtr& device)
{
    states().DeviceDisconnected(device);
    for (const DevicePtr& other : hub().onlineDevices()) {
        other->SendPlayerDisconnected();
        // Sent after the disconnect message, so the offer of mastership is the last thing to
        // arrive.
        if (hub().IsMaster(*device))
            other->SendShowAcceptMaster();
    }
}

void SelectingZupletConnectionWaiter::SendState()
{
    for (const DevicePtr& device : hub().onlineDevices())
        device->SendShowZupletSelector();
}
