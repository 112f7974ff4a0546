#pragma once

#include "engine/math/Vector.h"

/// A rotation. A positive yaw turns +z towards +x, and a positive pitch looks down.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat Identity() { return {}; }
    /// Degrees, applied z, then x, then y.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Points +z along `forward`; no rotation when that is zero.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    static Quat FromTo(Vec3 from, Vec3 to);

    /// Each angle in 0 to 360.
    Vec3 euler() const;
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;

    /// `b` first, then this.
    constexpr Quat operator*(Quat b) const;
    constexpr Vec3 operator*(Vec3 v) const;
    Quat& operator*=(Quat b) { return *this = *this * b; }
    bool operator==(const Quat&) const = default;
};

// In the header, since poses are turned and chained all through every frame, and a call for each costs as much as the
// sums themselves.
constexpr Quat Quat::operator*(Quat b) const
{
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
            w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
}

constexpr Vec3 Quat::operator*(Vec3 v) const
{
    const Vec3 axis{x, y, z};
    const Vec3 side = 2 * Cross(axis, v);
    return v + w * side + Cross(axis, side);
}

constexpr float Dot(Quat a, Quat b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
/// In degrees, 0 to 180.
float Angle(Quat a, Quat b);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
