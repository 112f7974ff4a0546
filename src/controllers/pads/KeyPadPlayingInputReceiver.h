#pragma once

#include "controllers/DeviceConnection.h"
#include "controllers/phases/InputReceiver.h"

/// Polls the pads during a level, and passes what they do on to the hub.
class KeyPadPlayingInputReceiver final : public InputReceiver {
public:
    void OnFrame() override;

private:
    void OnShowIndicators(const DevicePtr& pad, bool status);
};
