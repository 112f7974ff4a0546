#pragma once

#include "engine/scene/Component.h"

/// Keeps its object across scene loads.
class DontDestroy final : public Component {
public:
    void OnCreate() override { object().MakePersistent(); }
};
