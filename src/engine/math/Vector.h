/*
 * Supplies small value types of two, three and four floats, with the arithmetic on them. Whatever
 * needs only a line of arithmetic is defined here, and the functions declared at the end have
 * their bodies in Vector.cpp. Operators return new vectors, and the compound assignments are built
 * on them, so that each formula stands in one place. The `Lerp` overloads hold t within 0 to 1,
 * while `LerpUnclamped` takes it as it comes.
 */
#pragma once

#include "engine/math/Scalar.h"

#include <string>

struct Vec2 {
    float x = 0, y = 0;

    static constexpr Vec2 One() { return {1, 1}; }

    constexpr float sqrLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(sqrLength()); }
    /// Zero stays zero.
    Vec2 normalized() const;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 b) const { return {x + b.x, y + b.y}; }
    constexpr Vec2 operator-(Vec2 b) const { return {x - b.x, y - b.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    bool operator==(const Vec2&) const = default;
};

/// A point or direction in the left-handed world: x right, y up, z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 Zero() { return {}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }

    // Spares the root where the square will do, as in `isZero` and `Project`.
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(sqrLength()); }
    /// Zero stays zero.
    Vec3 normalized() const;
    /// Too short to have a direction.
    constexpr bool isZero() const { return sqrLength() < 1e-10f; }
    // One infinite or NaN axis is enough for false.
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    constexpr Vec2 xy() const { return {x, y}; }
    // Drops the height, and z becomes the y of the result: (1, 5, 3) gives (1, 3).
    constexpr Vec2 xz() const { return {x, z}; }
    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }

    // An index other than 0 or 1 lands on z. The reference is what lets `SmoothDamp` write to
    // `current[axis]`.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vec3 operator-(Vec3 b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // The divisor has to be other than zero, or the axes become infinite or NaN; `normalized`
    // tests for that first.
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    constexpr Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    // Exact on each axis, so values that differ by rounding are unequal and NaN equals nothing.
    // For a tolerance, test `isZero` on the difference.
    bool operator==(const Vec3&) const = default;
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    // Drops w without dividing by it.
    constexpr Vec3 xyz() const { return {x, y, z}; }
    constexpr Vec4 operator+(Vec4 b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
    constexpr Vec4 operator-(Vec4 b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    bool operator==(const Vec4&) const = default;
};

// Lets the factor stand first, which a member operator cannot do.
constexpr Vec2 operator*(float s, Vec2 v)
{
    return v * s;
}
constexpr Vec3 operator*(float s, Vec3 v)
{
    return v * s;
}

constexpr float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}
// Positive when the two are less than 90 degrees apart, 0 at right angles, and the cosine of the
// angle for unit vectors.
constexpr float Dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order matters: Right with Up gives (0, 0, 1), which is Forward, and Up with Right gives its
// opposite.
constexpr Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
/// Multiplies axis by axis.
constexpr Vec2 Scale(Vec2 a, Vec2 b)
{
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec3 Scale(Vec3 a, Vec3 b)
{
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float Distance(Vec2 a, Vec2 b)
{
    return (a - b).length();
}
inline float Distance(Vec3 a, Vec3 b)
{
    return (a - b).length();
}
constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * t;
}
// A t beyond 0 to 1 runs past the ends: on an axis from 0 to 10, 1.5 gives 15.
constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t)
{
    return from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr Vec4 Lerp(Vec4 from, Vec4 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Vec3 Min(Vec3 a, Vec3 b);
Vec3 Max(Vec3 a, Vec3 b);
Vec3 Abs(Vec3 v);
/// Unsigned, in degrees; 0 when either is zero.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
/// Positive when turning about `axis` takes `from` towards `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 Project(Vec3 v, Vec3 onto);
// Takes away the part along `normal`, which need not have length 1; a zero normal leaves `v` as it
// is.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
// Only ever shortens; a vector within the limit comes back unchanged.
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
// Each followed value needs a `velocity` of its own, kept by the caller and passed in again on the
// next call.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

std::string ToString(Vec2 v);
std::string ToString(Vec3 v);
