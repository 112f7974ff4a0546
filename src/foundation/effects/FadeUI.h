#pragma once

#include "engine/scene/Component.h"
#include "foundation/helpers/HAnimationCurve.h"

/// Fades the interface group on its object. The delay counts scaled time and the fade itself real time. Only the last
/// request counts, and one for the fade that ran last does nothing.
class FadeUI final : public Component {
public:
    enum class State { Inactive, FadingIn, FadingOut };

    static void Describe(Fields<FadeUI>& fields);

    void FadeIn(float delay = 0);
    void FadeOut(float delay = 0);
    /// True from the first fade on, also after it has ended.
    bool isFading() const { return state != State::Inactive; }
    float GetAlpha() const;
    void SetAlpha(float newAlpha);

    void OnFrame() override;

    Curve curve = HAnimationCurve::Linear01();  // of a fade-in
    float fadeTime = 0.5f;                      // seconds
    Event<FadeUI&> onFadeFinishedEvent;
    Event<FadeUI&> onFadeIn;
    Event<FadeUI&> onFadeOut;

private:
    void Request(State fade, float delay);
    void Finish();

    bool trace = false;
    State state = State::Inactive;
    State nextState = State::Inactive;
    double changeTime = 0;  // on the scaled clock
    float timer = 0;
    bool isRunning = false;
};
