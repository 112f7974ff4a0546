/*
 * Plugs world or local position into the shared interpolation; one flag picks the space for both
 * reading and writing.
 */
#include "foundation/interpolation/PositionInterpolator.h"

void PositionInterpolator::Describe(Fields<PositionInterpolator>& fields)
{
    fields.Inherit<Interpolator<Vec3>>();
    fields.Add("_local", &PositionInterpolator::_local);
}

void PositionInterpolator::InterpolateTo(Vec3 targetPos, bool local)
{
    // Set first, because the base call reads the start through GetSrc, which needs to know the
    // space.
    _local = local;
    Interpolator::InterpolateTo(targetPos);
}

Vec3 PositionInterpolator::GetSrc() const
{
    return _local ? object().localPosition() : position();
}

void PositionInterpolator::Lerp(Vec3 src, Vec3 dst, float lerp)
{
    // Traps compare positions, so the end is the target exactly and not up to rounding.
    const float blend = _curve.Evaluate(lerp);
    // A curve that rises above 1 is therefore held at the target.
    const Vec3 blended = blend >= 1 ? dst : ::Lerp(src, dst, blend);
    if (_local)
        object().SetLocalPosition(blended);
    else
        object().SetPosition(blended);
}
