#pragma once

#include "engine/scene/Component.h"

/// Lets the host's pointer reach the interface for as long as it is active and enabled.
class UiEventSystem final : public Component {
public:
    /// Empty when none is on.
    static Ref<UiEventSystem> current();

    /// The rectangle of some image or text that is switched on lies under that screen pixel.
    bool HitsAnyElement(Vec2 screenPoint) const;
};
