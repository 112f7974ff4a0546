/*
 * Splits the way into the tube in two: activation only fires the exit trigger, and the shading
 * with `enterTubeConfig` waits until the animator enters "DisappearPipe", so the fade keeps time
 * with the animation.
 */
#include "creatures/states/EnteringTube.h"

#include "creatures/Character.h"
#include "creatures/HashZuplets.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/effects/GridShadingController.h"

void EnteringTube::OnCreate()
{
    animator().SubscribeBehaviourEvent("DisappearPipe", BehaviourEvent::StateEnter,
                                       {this, &EnteringTube::OnAnimationStateEnter});
}

void EnteringTube::OnActivate()
{
    animator().SetTrigger(HashZuplets::_hashExit);
}

void EnteringTube::OnAnimationStateEnter()
{
    character().ShadeExit(character().gridShadingController->enterTubeConfig);
}
