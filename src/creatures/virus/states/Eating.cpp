/*
 * Plays the meal and picks what follows it. VirusStates::doEatZuplet fills in the Zuplet and bKill
 * before activation. The eat detector is off from activation to deactivation, so no second Zuplet
 * is caught meanwhile, and the end of the animation leads to walking or falling.
 */
#include "creatures/virus/states/Eating.h"

#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/virus/VirusPS4.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void Eating::Init()
{
    // VirusStates::OnBegin calls Init directly, perhaps in addition to the call for child states,
    // so the subscription is renewed and not added twice.
    animator().ResubscribeBehaviourEvent("Eating", BehaviourEvent::StateExit, {this, &Eating::OnAnimationStateExit});
}

void Eating::OnActivate()
{
    virus().SetEatDetectorActive(false);
    animator().SetTrigger(HashZuplets::_hashEatZuplet);
    // This prepares the animator for what comes after the meal, on the ground or in the air.
    animator().SetBool(virus().IsTouchingGround() ? HashZuplets::_hashWalk : HashZuplets::_hashFalling, true);
    if (bKill)
        _zupletEaten->OnEatenByVirus();
}

void Eating::OnDeactivate()
{
    // Only the Zuplet is forgotten; bKill keeps its value until the next meal.
    _zupletEaten = nullptr;
    virus().SetEatDetectorActive(true);
}

void Eating::OnAnimationStateExit()
{
    if (isOutOfPlay())
        return;
    // The ground is tested again, as the virus may have lost or found it during the animation.
    if (virus().IsTouchingGround())
        virus().currentState().walk();
    else
        virus().currentState().floorLost();
}

void Eating::walk()
{
    characterStates->doWalk();
}
