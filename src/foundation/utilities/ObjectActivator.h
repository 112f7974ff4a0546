#pragma once

#include "engine/scene/Component.h"

/// Swaps one prop for the next, once, some time after it begins.
class ObjectActivator final : public Component {
public:
    static void Describe(Fields<ObjectActivator>& fields);

    void OnBegin() override { StartRoutine(CoSwap()); }

private:
    Routine CoSwap();

    float interval = 1;  // seconds
    std::vector<Ref<SceneObject>> props;
    std::size_t index = 0;
};
