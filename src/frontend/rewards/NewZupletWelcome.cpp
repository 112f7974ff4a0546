/*
 * Keeps a creature smiling and, once StartThanking has been called, triggers its thanks animation
 * again and again at random intervals. The smile is set at the start, on the next frame and
 * whenever the Thanks state exits.
 */
#include "frontend/rewards/NewZupletWelcome.h"

#include "creatures/HashZuplets.h"
#include "creatures/visuals/ZupletFX.h"
#include "engine/core/Random.h"
#include "foundation/AsyncUtils.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void NewZupletWelcome::OnBegin()
{
    zupletFX = GetComponentInChildren<ZupletFX>();
    Smile();
    // The creature's own start, in this same frame, may choose another face.
    MainSystem::asyncUtils()->DoNextFrame({this, &NewZupletWelcome::Smile});

    animatorWrapper = GetComponentInChildren<AnimatorControllerWrapper>();
    animatorWrapper->SubscribeBehaviourEvent("Thanks", BehaviourEvent::StateExit, {this, &NewZupletWelcome::Smile});
    ResetThanksTimer();
}

void NewZupletWelcome::OnFrame()
{
    if (!periodicThanksEnabled)
        return;
    // The frame that spends the countdown still returns, so the trigger comes one frame later.
    if (thanksTimer > 0) {
        thanksTimer -= Time::delta();
        return;
    }
    ResetThanksTimer();
    animatorWrapper->SetTrigger(HashZuplets::_hashThanks);
}

void NewZupletWelcome::StartThanking()
{
    periodicThanksEnabled = true;
    // The wrapper is missing until OnBegin has run; an earlier call only sets the flag, and the
    // first wave then waits for the countdown.
    if (animatorWrapper)
        animatorWrapper->SetTrigger(HashZuplets::_hashThanks);
}

void NewZupletWelcome::Smile()
{
    zupletFX->SetFace("face_happy", true);
}

void NewZupletWelcome::ResetThanksTimer()
{
    thanksTimer = Random::Range(timeRangeToThanks.x, timeRangeToThanks.y);
}
