/*
 * Halts the creature for `stunDuration` seconds and then returns it to what suits it: an ending
 * that was interrupted, a dance if it is on a ride, or walking. Entry notes which state it came
 * from, and OnFrame calls OnAnimationStateExit itself when the time is up.
 */
#include "creatures/states/Ouching.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/GameFinished.h"
#include "engine/physics/RigidBody.h"

void Ouching::Describe(Fields<Ouching>& fields)
{
    fields.Inherit<CharacterState>();
    fields.Add("stunDuration", &Ouching::stunDuration);
}

void Ouching::OnActivate()
{
    ouchTimer = stunDuration;
    if (character().isVirus())
        rigidBody().SetVelocity({});
    // Noted on entry, while `previousState` is still the state that the blow interrupted.
    wasOnGameFinished = static_cast<bool>(characterStates->previousState.As<GameFinished>());
    pathFinder().bStopMoving = true;
}

void Ouching::OnDeactivate()
{
    // Here, and not when the time is up, since a belt can start a dance before that.
    pathFinder().bStopMoving = false;
}

void Ouching::OnFrame()
{
    ouchTimer -= Time::delta();
    if (ouchTimer <= 0)
        OnAnimationStateExit();
}

void Ouching::OnAnimationStateExit()
{
    if (wasOnGameFinished) {
        // The GameFinished state still holds the result, so the ending resumes with the same one.
        characterStates->doGameFinished(characterStates->gameFinished->win);
        return;
    }
    if (character().isOnRide())
        characterStates->doDance();
    else
        characterStates->doWalk();
}
