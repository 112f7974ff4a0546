/*
 * Shows the level timer as digits and gives the clock its panic look when time runs short. OnFrame
 * renews timeString in every frame but passes it to the digits only once more than setTimeInterval
 * has gone by. Panic begins in OnFrame and ends in OnPowerUpAddTime, with isPanicTime keeping the
 * colours and the trigger from being set again each frame.
 */
#include "level/hud/TimerUI.h"

#include "engine/animation/Animator.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/time/Timer.h"
#include "level/hud/DigitsUI.h"
#include "level/hud/ExtraItemsUI.h"

namespace {

constexpr int kTrigger = NameHash("Trigger");
constexpr int kExtraTime = NameHash("ExtraTime");

}  // namespace

void TimerUI::Describe(Fields<TimerUI>& fields)
{
    fields.Add("_levelTimer", &TimerUI::_levelTimer);
    fields.Add("timerDigitsUI", &TimerUI::timerDigitsUI);
    fields.Add("extraTimeUI", &TimerUI::extraTimeUI);
    fields.Add("extraItemsUI", &TimerUI::extraItemsUI);
    fields.Add("changeOneByOne", &TimerUI::changeOneByOne);
    fields.Add("panicTimeColor", &TimerUI::panicTimeColor);
    fields.Add("panicTime", &TimerUI::panicTime);
    fields.Add("imagesToColor", &TimerUI::imagesToColor);
    fields.Add("textsToColor", &TimerUI::textsToColor);
    fields.Add("clockAnimator", &TimerUI::clockAnimator);
    fields.Add("setTimeInterval", &TimerUI::setTimeInterval);
}

void TimerUI::OnBegin()
{
    timeString = _levelTimer->ToString();
    // One interval back, so that the digits need not wait a whole interval for their first text.
    lastSet = -setTimeInterval;
}

void TimerUI::OnFrame()
{
    if (changeOneByOne)
        StepTowardsTimer();
    else
        timeString = _levelTimer->ToString();
    if (Time::now() > lastSet + setTimeInterval) {
        lastSet = Time::now();
        SetTime(timeString);
    }

    if (!isPanicTime && _levelTimer->time < panicTime) {
        isPanicTime = true;
        Paint(panicTimeColor);
        clockAnimator->SetTrigger(kTrigger);
    }
}

void TimerUI::StepTowardsTimer()
{
    const int shown = std::stoi(timeString);
    // Moves by at most one a frame: from 90 with 119.2 seconds left, the step of 30 is cut to 1,
    // giving 91.
    timeString = std::to_string(shown + std::clamp(CeilToInt(_levelTimer->time) - shown, -1, 1));
}

void TimerUI::SetTime(const std::string& text)
{
    timerDigitsUI->SetDigits(text);
}

void TimerUI::OnPowerUpAddTime(Character& character, float addT)
{
    extraItemsUI->OnPowerUpAddTime(character, addT);
    timerDigitsUI->animator->SetTrigger(kExtraTime);
    // Added time that does not lift the timer above panicTime leaves the panic colours on.
    // Clearing the flag lets a later shortage set them off again.
    if (_levelTimer->time > panicTime) {
        isPanicTime = false;
        Paint(Color::White());
    }
    clockAnimator->SetTrigger(kTrigger);
}

void TimerUI::Paint(Color color)
{
    for (const Ref<UiImage>& image : imagesToColor)
        image->SetColor(color);
    for (const Ref<UiText>& text : textsToColor)
        text->SetColor(color);
}
