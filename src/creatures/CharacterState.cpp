/*
 * Gives the states their shared access to the creature and their default answers to events. Most
 * events simply ask CharacterStates for the matching transition, so a state need not know how the
 * others are entered. On each physics step it also turns the path finder's velocity and that of
 * the trap underfoot into the body's velocity. The accessors follow characterStates to the
 * creature without checks, so both links must be set before a state is used.
 */
#include "creatures/CharacterState.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Stunned.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "traps/Trap.h"

void CharacterState::Describe(Fields<CharacterState>& fields)
{
    fields.Add("characterStates", &CharacterState::characterStates);
}

Character& CharacterState::character() const
{
    return *characterStates->character;
}

AnimatorControllerWrapper& CharacterState::animator() const
{
    return *character()._animatorWrapper;
}

PathFinder& CharacterState::pathFinder() const
{
    return *character()._pathFinder;
}

RigidBody& CharacterState::rigidBody() const
{
    return *character()._rigidBody;
}

bool CharacterState::isCurrent() const
{
    return characterStates->currentState == this;
}

void CharacterState::OnPhysicsStep()
{
    // Taken and reset in one go, so a velocity counts for a single step and a walker that sets no
    // new one stops pushing.
    const Vec3 pathVelocity = std::exchange(pathFinder().velocity, {});
    // On a trap the velocity is set even when both parts are zero, so the creature moves with the
    // trap. A belt at 1 and a walk at 2 the same way give 3.
    if (Trap* const trap = detail::As<Trap>(character()._currPlatform.get()))
        rigidBody().SetVelocity(trap->velocity(character()) + pathVelocity);
    else if (!pathVelocity.isZero())
        rigidBody().SetVelocity(pathVelocity);
}

void CharacterState::ouch()
{
    characterStates->doOuch();
}

void CharacterState::dance()
{
    characterStates->doDance();
}

void CharacterState::stunt(float freezeDuration)
{
    characterStates->doStunned(freezeDuration);
}

void CharacterState::stopStunt()
{
    // Changes no state here; it only sets the stunned state's time to zero, whichever state is
    // current.
    characterStates->stunned->timeStunned = 0;
}

void CharacterState::jump(Vec3 velocity)
{
    characterStates->doJump(velocity);
}

void CharacterState::jumpTo(Vec3 pos, float time)
{
    // A time of zero would divide by zero below, so the shortest flight is one physics step.
    time = std::max(time, Time::kPhysicsStep);
    // Solves position = v * t + g * t² / 2 for v. With a gravity of 10 downwards, a level target 3
    // away and 1.5 seconds, that is 2 across and 7.5 up.
    characterStates->doJump((pos - character().position()) / time - Physics::kGravity * (time / 2));
}

void CharacterState::floorLost()
{
    characterStates->doFall();
}

void CharacterState::floorRecovered()
{
    // Unlike floorLost, this asks for no transition and only ends the falling animation flag.
    animator().SetBool(HashZuplets::_hashFalling, false);
}

void CharacterState::enterTeleport(Vec3 pos, Quat rot, float timeTeleport, Ref<SplinePath> spline)
{
    characterStates->doEnterTeleport(pos, rot, timeTeleport, spline);
}

void CharacterState::die(const DyingConfig& dyingConfig)
{
    characterStates->doDying(dyingConfig);
}

void CharacterState::eat(Ref<ZupletPS4> zuplet, bool bKill)
{
    characterStates->doEatZuplet(zuplet, bKill);
}

void CharacterState::startVirusEvent()
{
    characterStates->doVirusEvent();
}

void CharacterState::angry()
{
    characterStates->doAngry();
}

void CharacterState::laugh(float timerLaugh)
{
    characterStates->doLaugh(timerLaugh);
}

void CharacterState::stopLaugh()
{
    characterStates->stopLaugh();
}

void CharacterState::alert(Ref<ZupletPS4> zupletDetected)
{
    characterStates->doAlert(zupletDetected);
}
