/*
 * Writes eased local scales while running.
 */
#include "foundation/interpolation/ScaleInterpolator.h"

void ScaleInterpolator::CompleteCurrentInterpolation()
{
    // Bypasses the curve, whose last value need not be 1.
    object().SetLocalScale(_targetValue);
    Finish();
}

void ScaleInterpolator::Lerp(Vec3 src, Vec3 dst, float lerp)
{
    object().SetLocalScale(::Lerp(src, dst, _curve.Evaluate(lerp)));
}
