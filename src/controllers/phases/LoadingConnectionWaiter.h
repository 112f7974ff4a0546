#pragma once

#include "controllers/phases/ConnectionsWaiter.h"

/// While a scene loads, everybody waits. A player who drops keeps the seat, and the level finds out when it starts.
class LoadingConnectionWaiter final : public ConnectionsWaiter {
public:
    void OnNewDeviceConnected(const DevicePtr& device) override;
    void OnDeviceDisconnected(const DevicePtr& device) override;
    void OnDeviceReconnected(const DevicePtr& device) override;
    void SendState() override;
};
