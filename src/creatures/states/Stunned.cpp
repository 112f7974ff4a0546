/*
 * Freezes a creature until the time runs out, which fires the exit trigger, and the animator then
 * leaves its "Stunned" machine, which calls OnAnimationStateExit. The subscription outlasts the
 * state, so that call can also come while another state is current, and isRecovering tells whether
 * it means a return to play.
 */
#include "creatures/states/Stunned.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/ClosedState.h"
#include "creatures/states/GameFinished.h"
#include "engine/physics/Collider.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void Stunned::Describe(Fields<Stunned>& fields)
{
    fields.Inherit<CharacterState>();
    fields.Add("timeStunned", &Stunned::timeStunned);
}

void Stunned::Init()
{
    animator().SubscribeBehaviourEvent("Stunned", BehaviourEvent::StateMachineExit,
                                       {this, &Stunned::OnAnimationStateExit});
}

void Stunned::OnActivate()
{
    animator().SetBool(HashZuplets::_hashWalk, false);
    animator().SetBool(HashZuplets::_hashStunned, true);
    // The last stun may have left this trigger set, and it could end the new one early.
    animator().ResetTrigger(HashZuplets::_hashExitStun);
    pathFinder().bStopMoving = true;
}

void Stunned::OnDeactivate()
{
    animator().SetBool(HashZuplets::_hashStunned, false);
    animator().SetTrigger(HashZuplets::_hashExitStun);
    // The animator does not report the end of a stun that was too short for it to begin.
    pathFinder().bStopMoving = false;
}

void Stunned::OnFrame()
{
    // Nothing stops the count at zero, so the trigger is set again on each frame until this state
    // is left.
    timeStunned -= Time::delta();
    if (timeStunned <= 0)
        animator().SetTrigger(HashZuplets::_hashExitStun);
}

bool Stunned::isRecovering() const
{
    const bool isOutOfPlay = characterStates->IsInState<ClosedState>() || characterStates->IsInState<GameFinished>();
    // With 2 seconds left in the current stun this is false. At 0 or below it is true, as it is
    // when another state that is still in play has taken over.
    return !isOutOfPlay && !(isCurrent() && timeStunned > 0);
}

void Stunned::OnAnimationStateExit()
{
    if (!isRecovering()) {
        // Only leaving the machine ends a stun, so for a fresh one it has to go back in.
        if (isCurrent())
            animator().SetBool(HashZuplets::_hashStunned, true);
        return;
    }

    pathFinder().bStopMoving = false;
    character().currentState().walk();
    animator().SetBool(HashZuplets::_hashStunned, false);
    // Comes after walk(), because leaving this state sets the same trigger in OnDeactivate.
    animator().ResetTrigger(HashZuplets::_hashExitStun);
    character().GetComponent<Collider>()->SetEnabled(true);
}

void Stunned::walk()
{
    characterStates->doWalk();
}
