/*
 * Eases the scale held by TimeScaler, not the engine's own, so an instance must exist before any
 * of these methods run.
 */
#include "foundation/time/TimeScaleInterpolator.h"

#include "foundation/time/TimeScaler.h"

void TimeScaleInterpolator::CompleteCurrentInterpolation()
{
    TimeScaler::instance->_timeScale = _targetValue;
    Finish();
}

float TimeScaleInterpolator::GetSrc() const
{
    return TimeScaler::instance->_timeScale;
}

void TimeScaleInterpolator::Lerp(float src, float dst, float lerp)
{
    TimeScaler::instance->_timeScale = ::Lerp(src, dst, _curve.Evaluate(lerp));
}
