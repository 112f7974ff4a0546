/*
 * Adapts the shared virus states to one that stands still and watches. The event blinds it and
 * holds its rotation, then gives both back; being hurt or stunned switches off the shoot volume.
 * Where other viruses would walk on, these states idle or do nothing.
 */
#include "creatures/virus/snot/VirusSnotStates.h"

#include "creatures/CharacterStates.h"
#include "creatures/virus/snot/VirusSnot.h"
#include "creatures/virus/snot/VirusSnotZupletDetector.h"
#include "foundation/interpolation/RotationInterpolator.h"

namespace {

VirusSnot& SnotOf(const CharacterState& state)
{
    // The cast is not checked, so these states may only be used on a VirusSnot.
    return *state.characterStates->character.As<VirusSnot>();
}

void SetCanShoot(const CharacterState& state, bool canShoot)
{
    SnotOf(state).shootZupletDetector->object().SetActive(canShoot);
}

}  // namespace

void VirusSnotEventState::OnAnimationStateEnter()
{
    // The base records the direction to return to, so it runs before the rotation is marked as
    // taken over.
    VirusEventPerformance::OnAnimationStateEnter();
    SnotOf(*this).SetWatching(false);
    bRotManipulated = true;
}

void VirusSnotEventState::OnDisappear()
{
    virus().rotInterpolator()->InterpolateToDir(dirBeforeEvent);
    // The turn is finished at once, so the virus already has its old direction when the platform
    // gets control back on the next line.
    virus().rotInterpolator()->CompleteCurrentInterpolation();
    bRotManipulated = false;
}

void VirusSnotEventState::OnAppeared()
{
    // This has to precede the call of walk below, which does nothing while it is false.
    bCanWalk = true;
    virus().SetEatDetectorActive(true);
    SnotOf(*this).SetWatching(true);
    walk();
}

void VirusSnotEventState::OnDeactivate()
{
    // A stun takes it out of the event before the last cue, and must not leave it blind or looking the wrong way.
    if (bRotManipulated)
        OnDisappear();
    // After a complete event this only repeats what OnAppeared did; after an early exit it is what
    // restores sight.
    SnotOf(*this).SetWatching(true);
}

void VirusSnotEventState::walk()
{
    if (bCanWalk)
        characterStates->doIdle();
}

void VirusSnotOuch::OnActivate()
{
    VirusOuching::OnActivate();
    SetCanShoot(*this, false);
}

void VirusSnotStunned::OnActivate()
{
    VirusStunned::OnActivate();
    // The alert volume is left as it is; only shooting is barred, until OnDeactivate.
    SetCanShoot(*this, false);
}

void VirusSnotStunned::OnDeactivate()
{
    VirusStunned::OnDeactivate();
    SetCanShoot(*this, true);
}

void VirusSnotStunned::OnAnimationStateExit()
{
    VirusStunned::OnAnimationStateExit();
    // The request goes to whatever state is current by now, which may refuse it.
    if (isRecovering())
        character().currentState().idle();
}

void VirusSnotStunned::idle()
{
    characterStates->doIdle();
}
