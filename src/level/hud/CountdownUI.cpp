/*
 * Counts down in step with an animation. A routine waits out the delay and resumes the animator;
 * from then on each entry into its "showNumber" state moves on by one number, until the finish
 * event fires and the object is deactivated. The sound is driven apart from that, by OnFrame
 * watching the animation's time.
 */
#include "level/hud/CountdownUI.h"

#include "engine/ui/UiText.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/audio/AudioManager.h"

namespace {

/// Later than any moment of a number, so that the first one counts as a restart and sounds too.
constexpr float kPastTheEnd = 1.5f;

}  // namespace

void CountdownUI::Describe(Fields<CountdownUI>& fields)
{
    fields.Add("_numSecs", &CountdownUI::_numSecs);
    fields.Add("_secTxt", &CountdownUI::_secTxt);
    fields.Add("_delay", &CountdownUI::_delay);
    fields.Add("_countdownAudioClip", &CountdownUI::_countdownAudioClip);
}

void CountdownUI::OnCreate()
{
    _animatorWrapper = GetComponent<AnimatorControllerWrapper>();
    _animatorWrapper->SubscribeBehaviourEvent("showNumber", BehaviourEvent::StateEnter,
                                              {this, &CountdownUI::OnShowNumber});
    StartRoutine(CoStart());
}

Routine CountdownUI::CoStart()
{
    _secTxt->object().SetActive(false);
    // An entry into the state while _currSec is still 0 would go straight to the finish, so the
    // animator rests until the count is set.
    _animatorWrapper->PauseAnimation();
    co_await Seconds(_delay);
    onCountdownStartEvent();
    _lastNormalizedTime = kPastTheEnd;
    // One above the first number, because OnShowNumber decrements before it shows: from 3 the
    // texts are 3, 2 and 1, and the fourth entry finishes.
    _currSec = _numSecs + 1;
    _secTxt->object().SetActive(true);
    _animatorWrapper->ResumeAnimation();
}

void CountdownUI::OnShowNumber()
{
    if (_currSec > 1) {
        _secTxt->SetText(std::to_string(--_currSec));
        onCountDownChangeSecondEvent(_currSec);
    } else {
        onCountdownFinishEvent();
        object().SetActive(false);
    }
}

void CountdownUI::OnFrame()
{
    if (Time::scale() <= 0)
        return;
    const float now = _animatorWrapper->GetNormalizedTime();
    // The exchange stores the new time and yields the old one. A drop, say from 0.98 to 0.02,
    // means that the clip has started over.
    if (std::exchange(_lastNormalizedTime, now) > now)
        if (const auto audio = MainSystem::audioManager())
            audio->PlaySfx(_countdownAudioClip);
}
