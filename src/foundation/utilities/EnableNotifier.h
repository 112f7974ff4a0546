#pragma once

#include "engine/scene/Component.h"

/// Tells others when its object is switched on or off.
class EnableNotifier final : public Component {
public:
    void OnActivate() override { onEnableEvent(); }
    void OnDeactivate() override { onDisableEvent(); }

    Event<> onEnableEvent;
    Event<> onDisableEvent;
};
