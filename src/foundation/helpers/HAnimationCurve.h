#pragma once

#include "engine/math/Curve.h"

inline namespace Helpers {
namespace HAnimationCurve {

/// From 0 up to 1: the default easing of everything that interpolates.
inline Curve Linear01()
{
    return Curve::Linear(0, 0, 1, 1);
}
/// From 1 down to 0.
inline Curve Linear02()
{
    return Curve::Linear(0, 1, 1, 0);
}

}  // namespace HAnimationCurve
}  // namespace Helpers
