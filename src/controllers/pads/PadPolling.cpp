/*
 * Helpers that let the pad receivers read the hub without caring what kind of controller it holds.
 * Both narrow a device to a pad by a checked cast.
 */
#include "controllers/pads/PadPolling.h"

#include "controllers/ServerInputManager.h"
#include "frontend/overlays/SimplePauseScreen.h"

std::vector<std::shared_ptr<KeyPadDeviceConnection>> OnlinePads(const ServerInputManager& hub)
{
    std::vector<std::shared_ptr<KeyPadDeviceConnection>> pads;
    // The cast gives null for a controller that is no pad, so other kinds are left out and the
    // order of the hub is kept.
    for (const DevicePtr& device : hub.onlineDevices())
        if (auto pad = std::dynamic_pointer_cast<KeyPadDeviceConnection>(device))
            pads.push_back(std::move(pad));
    return pads;
}

void PollMasterPause(const ServerInputManager& hub)
{
    // A missing master and a master on another kind of controller both end up as null here.
    const auto master = std::dynamic_pointer_cast<KeyPadDeviceConnection>(hub.master());
    if (master && SimplePauseScreen::instance)
        master->ProcessPause([](const DevicePtr&) { SimplePauseScreen::instance->TogglePausing(); });
}
