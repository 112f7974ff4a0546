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
    Quat operator*(Quat b) const;
    Vec3 operator*(Vec3 v) const;
    Quat& operator*=(Quat b) { return *this = *this * b; }
    bool operator==(const Quat&) const = default;
};

constexpr float Dot(Quat a, Quat b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
/// In degrees, 0 to 180.
float Angle(Quat a, Quat b);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
