#pragma once

#include "controllers/DeviceConnection.h"
#include "controllers/phases/InputReceiver.h"

/// Counts the votes to go on without the players who are missing.
class AirConsolePlayerDisconnectedInput final : public InputReceiver {
public:
    void OnContinuePlaying(const DevicePtr& sender);
};
