/*
 * Adds the animation clip, animator and controller types to the given registry, one by one.
 */
#include "engine/animation/RegisterAnimation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/data/Registry.h"

void RegisterAnimation(Registry& registry)
{
    registry.Add<AnimationClip>();
    registry.Add<Animator>();
    registry.Add<AnimatorController>();
}
