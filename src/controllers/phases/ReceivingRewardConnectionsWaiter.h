#pragma once

#include "controllers/phases/SeatKeepingWaiter.h"

/// While a reward is presented, everybody is told to look at the television.
class ReceivingRewardConnectionsWaiter final : public SeatKeepingWaiter {
private:
    void SendScreen(DeviceConnection& device) override { device.SendShowWaitingScreen(true, "", ""); }
};
