#pragma once

#include <algorithm>
#include <cmath>

// Helpers for plain numbers. Angles are degrees throughout the engine.

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

/// Unlike `std::clamp`, this tolerates `min` above `max`.
constexpr float Clamp(float value, float min, float max)
{
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}
constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
/// 1 for zero.
constexpr float Sign(float value)
{
    return value < 0.0f ? -1.0f : 1.0f;
}

/// Halves go to the even neighbour; values beyond the range of `int` saturate, and NaN gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
float MoveTowards(float current, float target, float maxStep);
float SmoothStep(float from, float to, float t);
/// Wraps into 0 to `length`.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, -180 to 180.
float DeltaAngle(float from, float to);
/// A critically damped approach that takes about `smoothTime`; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
