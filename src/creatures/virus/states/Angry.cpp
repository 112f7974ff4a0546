/*
 * Plays a fit of rage during which the virus stands still. Activation only sets the trigger; the
 * animator's states drive the rest. Entering "angry" stops the movement, and entering "angryWait"
 * starts the routine that releases it and asks for a walk.
 */
#include "creatures/virus/states/Angry.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/paths/PathFinder.h"
#include "engine/physics/RigidBody.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void Angry::Init()
{
    animator().SubscribeBehaviourEvent("angry", BehaviourEvent::StateEnter, {this, &Angry::OnAnimationStateEnter});
    animator().SubscribeBehaviourEvent("angry", BehaviourEvent::StateExit, {this, &Angry::OnAnimationStateExit});
    animator().SubscribeBehaviourEvent("angryWait", BehaviourEvent::StateEnter, {this, &Angry::OnStateEnterWait});
}

void Angry::OnActivate()
{
    animator().SetTrigger(HashZuplets::_hashAngry);
}

void Angry::SetCanWalk(bool canWalk)
{
    bCanWalk = canWalk;
    // The two flags are opposites: one gates this state's walk, the other halts the path finder.
    pathFinder().bStopMoving = !canWalk;
}

void Angry::OnAnimationStateEnter()
{
    SetCanWalk(false);
    rigidBody().SetVelocity({});
}

void Angry::OnStateEnterWait()
{
    // The animator can get here after the virus has left this state, and must not start the
    // routine then.
    if (isCurrent())
        StartRoutine(CoCalmDown());
}

Routine Angry::CoCalmDown()
{
    // A stationary virus carries on at once, any other one frame later.
    if (!character().isStationary())
        co_await NextFrame();
    // Angry::walk ignores the request below unless walking is allowed first.
    SetCanWalk(true);
    character().currentState().walk();
}

void Angry::walk()
{
    if (bCanWalk)
        characterStates->doWalk();
}

void Angry::eat(Ref<ZupletPS4> zuplet, bool bKill)
{
    bCanWalk = true;
    pathFinder().bStopMoving = true;
    VirusState::eat(zuplet, bKill);
}
