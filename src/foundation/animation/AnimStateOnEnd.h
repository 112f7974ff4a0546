#pragma once

#include "engine/animation/StateBehaviour.h"

/// Does something to the animated object once its state has played through.
class AnimStateOnEnd : public StateBehaviour {
public:
    void OnAnimationStateEnter(Animator&, const AnimatorStateInfo&, int) override { lastTime = 0; }
    void OnAnimationStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) override;

private:
    virtual void OnEnd(SceneObject& animated) = 0;

    float lastTime = 0;  // normalised
};

class AnimStateDestroyOnEnd final : public AnimStateOnEnd {
    void OnEnd(SceneObject& animated) override;
};

class AnimStateDisableOnEnd final : public AnimStateOnEnd {
    void OnEnd(SceneObject& animated) override;
};
