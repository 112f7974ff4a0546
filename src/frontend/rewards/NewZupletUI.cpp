/*
 * Tints an image at the start with the hour's colour at zero alpha, then raises that alpha along
 * the curve while the timer runs, and fires the finished event once when it is spent.
 */
#include "frontend/rewards/NewZupletUI.h"

#include "engine/data/Required.h"
#include "engine/ui/UiImage.h"
#include "foundation/effects/SceneFader.h"
#include "frontend/hub/DayNightTranches.h"

void NewZupletUI::Describe(Fields<NewZupletUI>& fields)
{
    fields.Add("fadeImage", &NewZupletUI::fadeImage);
    fields.Add("curve", &NewZupletUI::curve);
    fields.Add("fadeTime", &NewZupletUI::fadeTime);
}

void NewZupletUI::OnBegin()
{
    const DayNightTranches& tranches = Required(SceneFader::instance->dayNightTranches, "SceneFader.dayNightTranches");
    const Color ofTheHour = tranches.GetTrancheMaterialColor(Time::localHour());
    fadeImage->SetColor(ofTheHour.WithAlpha(0));
}

void NewZupletUI::OnFrame()
{
    if (fadeTimer <= 0)
        return;
    fadeTimer -= Time::delta();
    // With a fadeTime of 2 and 0.5 left, the curve is read at 0.75; the clamp holds it at 1 when
    // the last step takes the timer below zero.
    fadeImage->SetColor(fadeImage->color().WithAlpha(curve.Evaluate(Clamp01(1 - fadeTimer / fadeTime))));
    if (fadeTimer <= 0)
        onFadeFinishedEvent();
}
