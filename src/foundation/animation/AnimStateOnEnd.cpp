/*
 * Calls `OnEnd` in each update that finds the state's normalised time above 1, or lower than in
 * the update before, which means that it started over.
 */
#include "foundation/animation/AnimStateOnEnd.h"

#include "engine/animation/Animator.h"

void AnimStateOnEnd::OnAnimationStateUpdate(Animator& animator, const AnimatorStateInfo& state, int)
{
    const bool startedOver = std::exchange(lastTime, state.normalizedTime) > state.normalizedTime;
    if (startedOver || state.normalizedTime > 1)
        OnEnd(animator.object());
}

void AnimStateDestroyOnEnd::OnEnd(SceneObject& animated)
{
    Destroy(animated);
}

void AnimStateDisableOnEnd::OnEnd(SceneObject& animated)
{
    animated.SetActive(false);
}
