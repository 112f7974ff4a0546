#pragma once

#include "engine/scene/Engine.h"

class Animator;

/// Advances the animators once a frame, in order of activation.
class AnimatorSystem final : public System {
public:
    void Add(Animator& animator);
    void Animate() override;

private:
    void DropSleepers();

    std::vector<Ref<Animator>> animators;
};
