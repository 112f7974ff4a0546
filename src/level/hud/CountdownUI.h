#pragma once

#include "engine/scene/Component.h"

class AnimatorControllerWrapper;
class AudioClip;
class UiText;

/// The "3, 2, 1" before play. It starts when its object is first activated, and deactivates it at the end.
class CountdownUI final : public Component {
public:
    static void Describe(Fields<CountdownUI>& fields);

    void OnCreate() override;
    void OnFrame() override;

    Event<int /*second*/> onCountDownChangeSecondEvent;
    Event<> onCountdownStartEvent;
    Event<> onCountdownFinishEvent;

private:
    Routine CoStart();
    void OnShowNumber();

    int _numSecs = 3;
    Ref<UiText> _secTxt;
    float _delay = 1;  // seconds before the first number
    std::shared_ptr<AudioClip> _countdownAudioClip;

    Ref<AnimatorControllerWrapper> _animatorWrapper;
    int _currSec = 0;
    float _lastNormalizedTime = 0;
};
