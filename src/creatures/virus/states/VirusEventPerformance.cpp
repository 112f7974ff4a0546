/*
 * Binds the stages of the virus event to the animator's states. Activation only sets the trigger;
 * the start, the jump, the vanishing, the return and the waking up each follow when the animator
 * enters the matching state. Derived classes supply the vanishing and the waking up.
 */
#include "creatures/virus/states/VirusEventPerformance.h"

#include "creatures/HashZuplets.h"
#include "creatures/virus/VirusPS4.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void VirusEventPerformance::Init()
{
    const auto onEnter = [this](std::string_view state, const Callback<>& cue) {
        animator().SubscribeBehaviourEvent(state, BehaviourEvent::StateEnter, cue);
    };
    animator().SubscribeBehaviourEvent("VirusEvent", BehaviourEvent::StateMachineEnter,
                                       {this, &VirusEventPerformance::OnAnimationStateEnter});
    onEnter("JumpEvent", {&virus(), &VirusPS4::JumpToCam});
    onEnter("DisappearVirusEvent", {this, &VirusEventPerformance::OnDisappear});
    onEnter("CameraOut", {this, &VirusEventPerformance::OnAppear});
    // The animator may reach the last cue when the virus is already out of play, and it must not
    // be woken then.
    onEnter("CameraOutWakeUp", {this, [this] {
                                    if (!isOutOfPlay())
                                        OnAppeared();
                                }});
}

void VirusEventPerformance::OnActivate()
{
    bCanWalk = false;
    animator().SetTrigger(HashZuplets::_hashVirusEvent);
}

void VirusEventPerformance::OnAnimationStateEnter()
{
    // The direction is taken before the event turns the virus; VirusSnotEventState::OnDisappear
    // turns it back to this.
    dirBeforeEvent = virus().object().forward();
    bCanWalk = false;
    // The position saved here is the counterpart of the return in OnAppear, which a virus that
    // stays put may override with nothing.
    virus().SetOriginalPositionBeforeJump();
    virus().SetEatDetectorActive(false);
}

void VirusEventPerformance::OnAppear()
{
    virus().ReturnToOriginalPosBeforeJump();
}
