#pragma once

#include "controllers/DeviceConnection.h"
#include "controllers/lan/NetworkMessageImplementor.h"

/// The result screen after a level.
class LevelInputReceiver final : public NetworkMessageImplementor {
public:
    Handlers messageHandlers() override;
    void OnActivate() override;

    /// Marks that player as ready, and tells whether everybody is.
    bool Proceed(DeviceConnection& device);
};
