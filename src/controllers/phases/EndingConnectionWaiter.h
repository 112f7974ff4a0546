#pragma once

#include "controllers/phases/SeatKeepingWaiter.h"

/// After a level, everybody is shown the result. That screen comes up unanswered, so a resend takes the answer back.
class EndingConnectionWaiter final : public SeatKeepingWaiter {
private:
    void SendScreen(DeviceConnection& device) override
    {
        device.ready = false;
        device.SendLevelStatus();
    }

    void WelcomeBack(DeviceConnection& device) override { device.SendLevelStatus(); }
};
