/*
 * Handles both ways in which the snot virus eats. A Zuplet that was touched is swallowed on
 * activation; for one that was only seen, a routine waits and then triggers the animation. When
 * that animation ends, the virus idles.
 */
#include "creatures/virus/snot/Shooting.h"

#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/virus/snot/VirusSnot.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void Shooting::Describe(Fields<Shooting>& fields)
{
    fields.Inherit<Eating>();
    fields.Add("delay", &Shooting::delay);
}

void Shooting::OnActivate()
{
    // Eating::OnDeactivate, which is not overridden here, switches it on again.
    virus().SetEatDetectorActive(false);
    if (bKill)
        _zupletEaten->OnEatenByVirus();
    else
        StartRoutine(CoWaitAndShoot());
}

Routine Shooting::CoWaitAndShoot()
{
    VirusSnot::ShootConfig& config = GetComponentInParents<VirusSnot>()->shootConfig;
    // A delay of 0.3 and an extraDelay of 0.5 give 0.8 seconds. The sum is taken once, so later
    // changes to extraDelay do not alter this wait.
    co_await Seconds(delay + config.extraDelay);
    // Anything added during the wait is dropped, and does not slow the next shot.
    config.extraDelay = 0;
    animator().SetTrigger(HashZuplets::_hashEatZuplet);
}

void Shooting::OnAnimationStateExit()
{
    // A stun cuts the animation short too, and idling would end that stun.
    if (isCurrent())
        idle();
}

void Shooting::idle()
{
    characterStates->doIdle();
}
