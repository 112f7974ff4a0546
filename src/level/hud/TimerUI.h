#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Animator;
class Character;
class ExtraItemsUI;
class ExtraTimeUI;
class Timer;
class TimerDigitsUI;
class UiImage;
class UiText;

/// The level's clock, which turns red when time runs short.
class TimerUI final : public Component {
public:
    static void Describe(Fields<TimerUI>& fields);

    void OnBegin() override;
    void OnFrame() override;

    void SetTime(const std::string& text);
    void OnPowerUpAddTime(Character& character, float addT);

private:
    void StepTowardsTimer();
    void Paint(Color color);

    Ref<Timer> _levelTimer;
    Ref<TimerDigitsUI> timerDigitsUI;
    Ref<ExtraTimeUI> extraTimeUI;
    Ref<ExtraItemsUI> extraItemsUI;
    /// The number runs after the timer, a second each frame. For a timer that shows whole seconds.
    bool changeOneByOne = false;
    Color panicTimeColor{1, 0, 0, 1};
    float panicTime = 30;  // seconds
    std::vector<Ref<UiImage>> imagesToColor;
    std::vector<Ref<UiText>> textsToColor;
    Ref<Animator> clockAnimator;
    float setTimeInterval = 0.75f;

    bool isPanicTime = false;
    std::string timeString;
    double lastSet = 0;
};
