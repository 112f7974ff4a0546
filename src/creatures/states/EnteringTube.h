#pragma once

#include "creatures/states/ClosedState.h"

/// A rescued Zuplet on its way into the exit tube. It is never left.
class EnteringTube final : public ClosedState {
public:
    void OnCreate() override;
    void OnActivate() override;
    void OnAnimationStateEnter() override;
};
