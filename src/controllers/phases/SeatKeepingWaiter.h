#pragma once

#include "controllers/phases/ConnectionsWaiter.h"

/// From the start of a level until the party moves on, newcomers queue and a player who drops keeps the seat.
/// As long as anybody is missing, the others are shown the vote to go on without them.
class SeatKeepingWaiter : public ConnectionsWaiter {
public:
    void OnNewDeviceConnected(const DevicePtr& device) override;
    void OnDeviceDisconnected(const DevicePtr& device) override;
    void OnDeviceReconnected(const DevicePtr& device) override;
    void SendState() override;

protected:
    virtual void SendScreen(DeviceConnection& device) = 0;
    /// For the last missing player to return.
    virtual void WelcomeBack(DeviceConnection& device) { SendScreen(device); }
};
