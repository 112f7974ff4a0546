#pragma once

#include "controllers/DeviceConnection.h"
#include "controllers/phases/InputReceiver.h"

/// Makes a master of the first player to accept the offer.
class AirConsoleMasterAccepter final : public InputReceiver {
public:
    void OnMasterAccepted(const DevicePtr& sender);
};
