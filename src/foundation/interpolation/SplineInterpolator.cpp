/*
 * Runs a timer through an easing curve and uses the result as the fraction of a path's length at
 * which to place the object. Starting again resets the timer and replaces the path.
 */
#include "foundation/interpolation/SplineInterpolator.h"

#include "foundation/interpolation/SplinePath.h"

void SplineInterpolator::Describe(Fields<SplineInterpolator>& fields)
{
    fields.Add("_interpolationTime", &SplineInterpolator::_interpolationTime);
    fields.Add("_curve", &SplineInterpolator::_curve);
    fields.Add("backOffset", &SplineInterpolator::backOffset);
}

void SplineInterpolator::InterpolateOnSpline(Ref<SplinePath> path)
{
    spline = path;
    timer = 0;
    isTravelling = true;
}

float SplineInterpolator::GetNormalizedPositionAtCurve() const
{
    // A time of 0 counts as finished, which also avoids dividing by it.
    return _curve.Evaluate(_interpolationTime > 0 ? timer / _interpolationTime : 1.0f);
}

void SplineInterpolator::CompleteCurrentInterpolation()
{
    PlaceAt(1);
    // Cleared before the event, so a handler can start another journey.
    isTravelling = false;
    onInterpolationFinishedEvent();
}

void SplineInterpolator::OnFrame()
{
    if (!isTravelling)
        return;
    timer += Time::delta();
    if (_interpolationTime <= timer)
        CompleteCurrentInterpolation();
    else
        PlaceAt(GetNormalizedPositionAtCurve());
}

void SplineInterpolator::PlaceAt(float fraction)
{
    object().SetPosition(spline->GetPositionAt(fraction) - object().forward() * backOffset);
}
