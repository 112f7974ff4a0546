#pragma once

#include "controllers/phases/ConnectionsWaiter.h"

/// While creatures are chosen, a newcomer chooses too, and a departure makes everybody confirm again.
class SelectingZupletConnectionWaiter final : public ConnectionsWaiter {
public:
    void OnNewDeviceConnected(const DevicePtr& device) override;
    void OnDeviceDisconnected(const DevicePtr& device) override;
    void SendState() override;
};
