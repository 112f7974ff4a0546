#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"

void AnimatorSystem::Add(Animator& animator)
{
    if (!std::exchange(animator._isListed, true))
        animators.push_back(animator);
}

void AnimatorSystem::Animate()
{
    DropSleepers();
    // An animator that another one activates is appended, and so has its pose before it is first drawn.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].get();
        if (!animator || !animator->isActiveAndEnabled())
            continue;
        const float seconds = animator->realTime() ? Time::unscaledDelta() : Time::delta();
        Guarded(animator, "animating", [&] { animator->Advance(seconds); });
    }
}

void AnimatorSystem::DropSleepers()
{
    std::erase_if(animators, [](const Ref<Animator>& animator) {
        if (animator && animator->isAsleep()) {
            // A disabled animator gets no hook when its object is deactivated.
            if (!animator->enabled())
                animator->Restart();
            animator->_isListed = false;
        }
        return !animator || !animator->_isListed;
    });
}
