#pragma once

#include "engine/scene/Component.h"

/// Sits above a level's seeds, power-ups and gifts.
class Items final : public Component {
public:
    /// Blows up whatever nobody has caught.
    void FinishingLevel();
};
