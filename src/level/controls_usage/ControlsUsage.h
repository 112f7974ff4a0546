#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

namespace ControlsUsage {

/// The overview at the start of a level: each player's photo beside a phone that shows what they will work.
class ControlsUsage final : public Component {
public:
    /// Once the controls have been handed out.
    void Init();
    void OnPlayerProfile(const DevicePtr& deviceConnection);
};

}  // namespace ControlsUsage
