/*
 * Supplies rounding to int and the stepping, wrapping and smoothing of single floats. DeltaAngle
 * builds on Repeat, and all three roundings end in Saturate.
 */
#include "engine/math/Scalar.h"

#include <limits>

namespace {

int Saturate(float whole)
{
    using Limits = std::numeric_limits<int>;
    // Clamped as double, since a float cannot hold the largest int and would round it up to one
    // that overflows the cast. NaN gives 0.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

int RoundToInt(float value)
{
    // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value)
{
    return Saturate(std::floor(value));
}
int CeilToInt(float value)
{
    return Saturate(std::ceil(value));
}

float MoveTowards(float current, float target, float maxStep)
{
    // Lands exactly on the target instead of overshooting; a negative step moves away from it.
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    // Flat at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.15625.
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length)
{
    // Floor makes negatives wrap upwards: -30 in 360 gives 330. The clamp catches rounding at the
    // ends.
    return length <= 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 is -340, which wraps to 20; from 10 to 350 wraps to 340 and becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// Follows a critically damped spring by its exact solution, so long steps stay stable. The caller
// must keep `velocity` between calls, one for each smoothed value.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * deltaTime;
    velocity = (velocity - frequency * drift) * decay;
    return target + (offset + drift) * decay;
}
