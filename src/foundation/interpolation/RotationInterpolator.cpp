/*
 * Turns a direction into a target rotation, then blends towards it with the eased progress held
 * within 0 to 1.
 */
#include "foundation/interpolation/RotationInterpolator.h"

namespace {

constexpr float kMinRotationDelta = 0.001f;

}

void RotationInterpolator::InterpolateToDir(Vec3 dir)
{
    // Returning here leaves a turn under way untouched.
    if (dir.length() <= kMinRotationDelta)
        return;
    const float degrees = SignedAngle(object().forward(), dir, Vec3::Up());
    InterpolateTo(rotation() * Quat::AngleAxis(degrees, Vec3::Up()));
}

void RotationInterpolator::Lerp(Quat src, Quat dst, float lerp)
{
    object().SetRotation(::Lerp(src, dst, Clamp01(_curve.Evaluate(lerp))));
}
