/*
 * Works out the vector operations that need roots, angles or rotations. The `Vec2` versions borrow
 * the `Vec3` ones with z at 0, and directions come from `Vec3::normalized`, which gives zero
 * instead of dividing by a tiny length.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quat.h"

#include <fmt/core.h>

Vec2 Vec2::normalized() const
{
    return Vec3{x, y, 0}.normalized().xy();
}

Vec3 Vec3::normalized() const
{
    return isZero() ? Vec3{} : *this / length();
}

Vec3 Min(Vec3 a, Vec3 b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vec3 Max(Vec3 a, Vec3 b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
Vec3 Abs(Vec3 v)
{
    return Max(v, -v);
}

float Angle(Vec2 a, Vec2 b)
{
    return Angle(Vec3{a.x, a.y, 0}, Vec3{b.x, b.y, 0});
}

float Angle(Vec3 a, Vec3 b)
{
    // `atan2` needs no unit vectors and stays accurate near 0 and 180 degrees: (1, 0, 0) and (0,
    // 2, 0) give atan2(2, 0), which is 90.
    return a.isZero() || b.isZero() ? 0 : std::atan2(Cross(a, b).length(), Dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    // Forward to Right about Up has the cross product (0, 1, 0), hence +90.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Project(Vec3 v, Vec3 onto)
{
    return onto.isZero() ? Vec3{} : onto * (Dot(v, onto) / onto.sqrLength());
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal)
{
    return v - Project(v, normal);
}

Vec3 ClampLength(Vec3 v, float maxLength)
{
    return v.length() > maxLength ? v.normalized() * maxLength : v;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep)
{
    const Vec3 way = target - current;
    // Giving `target` itself prevents overshoot and ends the approach exactly.
    return way.isZero() || way.length() <= maxStep ? target : current + way.normalized() * maxStep;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t)
{
    if (from.isZero() || to.isZero())
        return Lerp(from, to, t);
    return Slerp(Quat{}, Quat::FromTo(from, to), t) * from.normalized() * Lerp(from.length(), to.length(), t);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime)
{
    // `current` is a copy, but `velocity` is updated in place.
    for (int axis = 0; axis < 3; ++axis)
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    return current;
}

std::string ToString(Vec2 v)
{
    return fmt::format("({:.3f}, {:.3f})", v.x, v.y);
}
std::string ToString(Vec3 v)
{
    return fmt::format("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z);
}
