/*
 * Plays the getting-up animation and, on a turntable, keeps the creature turning with it. Entry
 * records the creature's facing relative to the turntable, each physics step applies it again, and
 * the end of "Land" leads on to dancing or walking.
 */
#include "creatures/states/Landing.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "engine/physics/RigidBody.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "traps/rotators/TrapGyroHorizontal.h"

void Landing::OnCreate()
{
    animator().SubscribeBehaviourEvent("Land", BehaviourEvent::StateExit, {this, &Landing::OnAnimationStateExit});
}

void Landing::OnActivate()
{
    animator().SetBool(HashZuplets::_hashLandHard, false);
    animator().SetBool(HashZuplets::_hashWalk, true);
    // A fall that began and ended within one frame is one that the animator never saw.
    animator().SetTrigger(HashZuplets::_hashLand);

    if (const Ref<RigidBody> body = turntable()) {
        const Vec3 facing = character().object().forward();
        // Measures from the turntable's forward or its reverse, whichever is nearer, so the stored
        // turn is at most 90 degrees. At 150 degrees apart the dot product is negative, the sign
        // is -1 and the turn left over is 30 degrees.
        sign = Sign(Dot(body->object().forward(), facing));
        initialRotation = Quat::FromTo(body->object().forward() * sign, facing);
    }
}

Ref<RigidBody> Landing::turntable() const
{
    const auto trap = character()._currPlatform.As<TrapGyroHorizontal>();
    return trap ? trap->body : nullptr;
}

void Landing::OnPhysicsStep()
{
    CharacterState::OnPhysicsStep();
    if (const Ref<RigidBody> body = turntable())
        character().object().SetRotation(Quat::LookRotation(initialRotation * body->object().forward() * sign));
}

void Landing::OnAnimationStateExit()
{
    // Asks the current state, because another one may have taken over by the time the animation
    // ends.
    if (character().isOnRide())
        character().currentState().dance();
    else
        character().currentState().walk();
}

void Landing::walk()
{
    characterStates->doWalk();
}

void Landing::gameFinished(bool win)
{
    // For a Zuplet the call does nothing here.
    if (character().isVirus())
        characterStates->doGameFinished(win);
}
