#pragma once

#include "controllers/phases/ConnectionsWaiter.h"

/// While the host starts up, newcomers are seated and asked to wait.
class IntroConnectionsWaiter final : public ConnectionsWaiter {
public:
    void OnNewDeviceConnected(const DevicePtr& device) override;
    void OnDeviceDisconnected(const DevicePtr& device) override;
    void CheckHideHostDiscoveryServer() override {}
};
