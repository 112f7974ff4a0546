/*
 * Decides for each controller in the menus whether it steers, waits for the master or may take
 * over. Joining, leaving and a resend all end in ShowMenu or in a message about mastership,
 * depending on whether the hub can find a master.
 */
#include "controllers/phases/MainMenuConnectionWaiter.h"

#include "controllers/ServerInputManager.h"
#include "frontend/StateHandler.h"

#include <nlohmann/json.hpp>

void MainMenuConnectionWaiter::OnNewDeviceConnected(const DevicePtr& device)
{
    if (!Admit(device))
        return;
    // With no master on record, the first to join gets the role. A controller that the hub already
    // knows as master gets the menu back.
    if (hub().masterDeviceId.empty() || hub().IsMaster(*device)) {
        hub().masterDeviceId = device->uid;
        ShowMenu(*device, hub().onlineDevices());
    } else if (const DevicePtr master = hub().master()) {
        device->SendWaitForMaster(*master);
    } else {
        // A master is on record but cannot be found, so the newcomer is offered the role.
        device->SendShowAcceptMaster();
    }
}

void MainMenuConnectionWaiter::OnDeviceDisconnected(const DevicePtr& device)
{
    // A device that holds no seat leaves no trace, and the others are not told.
    if (!Unseat(device))
        return;
    hub().OnDeviceDisconnectedEvent(device);
    if (hub().IsMaster(*device))
        OfferMastership();
}

void MainMenuConnectionWaiter::SendState()
{
    if (const DevicePtr master = hub().master())
        ShowMenu(*master, hub().players());
    else
        OfferMastership();
}

void MainMenuConnectionWaiter::ShowMenu(DeviceConnection& master, const std::vector<DevicePtr>& audience)
{
    if (hub().stateHandler)
        master.SendShowZupletsMenu(hub().stateHandler->GetState());
    hub().SendFirstZupletsIntroStateToMaster(ServerInputManager::kSameIntroState);
    // The audience may include the master, who must not be told to wait for themselves.
    for (const DevicePtr& device : audience)
        if (device.get() != &master)
            device->SendWaitForMaster(master);
}

void MainMenuConnectionWaiter::OfferMastership()
{
    for (const DevicePtr& device : hub().onlineDevices())
        device->SendShowAcceptMaster();
}
