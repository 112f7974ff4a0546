/*
 * Runs one fade at a time on the alpha of a UiGroup. FadeIn and FadeOut only file a request;
 * OnFrame takes it up once its time has come, moves the alpha along the curve and ends in Finish,
 * which raises the events. Since state keeps the last fade after it has ended, only a change of
 * direction starts a new one.
 */
#include "foundation/effects/FadeUI.h"

#include "engine/ui/UiGroup.h"

void FadeUI::Describe(Fields<FadeUI>& fields)
{
    fields.Add("curve", &FadeUI::curve);
    fields.Add("fadeTime", &FadeUI::fadeTime);
    fields.Add("trace", &FadeUI::trace);
    fields.Operation("FadeIn", &FadeUI::FadeIn);
    fields.Operation("FadeOut", &FadeUI::FadeOut);
}

void FadeUI::FadeIn(float delay)
{
    Request(State::FadingIn, delay);
    if (trace)
        Log::Info("Fading In-> alpha: {}", GetAlpha());
}

void FadeUI::FadeOut(float delay)
{
    Request(State::FadingOut, delay);
    if (trace)
        Log::Info("Fading Out");
}

void FadeUI::Request(State fade, float delay)
{
    nextState = fade;
    changeTime = Time::now() + delay;
}

float FadeUI::GetAlpha() const
{
    return GetComponent<UiGroup>()->alpha();
}

void FadeUI::SetAlpha(float newAlpha)
{
    GetComponent<UiGroup>()->SetAlpha(newAlpha);
}

void FadeUI::OnFrame()
{
    if (state != nextState && Time::now() >= changeTime) {
        // With a linear curve, a fade-in reversed 0.2 s into 0.5 s restarts at 0.3 s, where 1 -
        // 0.6 gives the same alpha of 0.4.
        state = nextState;
        // A fade that is reversed half-way carries on from the same alpha.
        timer = isRunning ? Clamp(fadeTime - timer, 0, fadeTime) : 0;
        isRunning = true;
    }
    if (!isRunning)
        return;

    timer += Time::unscaledDelta();
    const float progress = timer < fadeTime ? timer / fadeTime : 1;
    SetAlpha(state == State::FadingIn ? curve.Evaluate(progress) : 1 - curve.Evaluate(progress));
    if (trace)
        Log::Info("Fade-> step: {} alpha: {}", progress, GetAlpha());
    if (timer >= fadeTime)
        Finish();
}

void FadeUI::Finish()
{
    isRunning = false;
    if (trace)
        Log::Info("onFadeFinishedEvent");
    onFadeFinishedEvent(*this);
    (state == State::FadingIn ? onFadeIn : onFadeOut)(*this);
}
