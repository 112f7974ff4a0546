#pragma once

#include "engine/scene/Component.h"

/// Hides everything on and below its object before the first frame, such as markers that only serve the designer.
class DeactivateAllRenderers final : public Component {
public:
    void OnBegin() override;
};
