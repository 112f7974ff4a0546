#pragma once

#include "controllers/phases/ConnectionsWaiter.h"

/// While paused, newcomers are the interrupted phase's business, and who leaves or returns is kept for it until later.
class PausedConnectionWaiter final : public ConnectionsWaiter {
public:
    void OnNewDeviceConnected(const DevicePtr& device) override;
    void OnDeviceDisconnected(const DevicePtr& device) override;
    void OnDeviceReconnected(const DevicePtr& device) override;
    void SendState() override;

    /// Hands the leaves, then the returns, to the phase that was interrupted.
    /// With `isRestarting`, those who left may still be listed as online.
    void ProcessDisconnections(bool isRestarting = false);

private:
    std::vector<DevicePtr> disconnections;
    std::vector<DevicePtr> reconnections;
    std::vector<DevicePtr> newcomers;
};
