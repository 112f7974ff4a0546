/*
 * Builds, blends and takes apart rotations, leaving part of the work to glm through the converters
 * at the top. Products apply their right side first. A quaternion and its negative are the same
 * turn, which Angle and Lerp allow for. KeptTurn::Of repeats the sums of Quat::Euler with stored
 * sines and cosines, so the two must change together.
 */
#include "engine/math/Quat.h"

#include "engine/math/KeptTurn.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstring>

namespace {

glm::vec3 ToGlm(Vec3 v)
{
    return {v.x, v.y, v.z};
}
glm::quat ToGlm(Quat q)
{
    // glm's constructor takes w first, while Quat keeps it last.
    return {q.w, q.x, q.y, q.z};
}
Quat FromGlm(glm::quat q)
{
    return {q.x, q.y, q.z, q.w};
}

float ToDegrees360(double radians)
{
    // Rounding must not turn a hair below zero into a full turn.
    constexpr float kHair = 1e-4f;
    const auto degrees = static_cast<float>(radians * kRadToDeg);
    // -90 becomes 270, while -0.00005 becomes 0 rather than nearly 360.
    return degrees < -kHair ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat Quat::Euler(Vec3 degrees)
{
    // The axes are of unit length already, which normalising would give back as they are.
    const auto about = [](float angle, Vec3 axis) { return FromGlm(glm::angleAxis(angle * kDegToRad, ToGlm(axis))); };
    return about(degrees.y, Vec3::Up()) * about(degrees.x, Vec3::Right()) * about(degrees.z, Vec3::Forward());
}

Quat KeptTurn::Of(Vec3 degrees)
{
    const std::array<float, 3> wanted{degrees.x, degrees.y, degrees.z};
    if (std::memcmp(angles.data(), wanted.data(), sizeof wanted) == 0)
        return turn;
    // `angles` still holds the previous values here, so it may be replaced only after the loop.
    for (std::size_t axis = 0; axis < wanted.size(); ++axis) {
        if (std::memcmp(&angles[axis], &wanted[axis], sizeof(float)) == 0)
            continue;
        // Multiplied in the same order as in Euler and glm, so that it rounds to the same bits.
        const float halfAngle = wanted[axis] * kDegToRad * 0.5f;
        sines[axis] = std::sin(halfAngle);
        cosines[axis] = std::cos(halfAngle);
    }
    angles = wanted;
    // What glm's angle and axis come to for each unit axis, in Euler's order: about y, then x, then z.
    const auto about = [this](std::size_t axis, Vec3 along) {
        return Quat{along.x * sines[axis], along.y * sines[axis], along.z * sines[axis], cosines[axis]};
    };
    turn = about(1, Vec3::Up()) * about(0, Vec3::Right()) * about(2, Vec3::Forward());
    return turn;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis)
{
    return axis.isZero() ? Quat{} : FromGlm(glm::angleAxis(degrees * kDegToRad, ToGlm(axis.normalized())));
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up)
{
    if (forward.isZero())
        return {};
    const Vec3 z = forward.normalized();
    // Up need not be at right angles to forward, so x is normalised and the true up is made from z
    // and x. Where up runs along forward there is no x, and the shortest turn serves instead.
    const Vec3 x = Cross(up, z).normalized();
    if (x.isZero())
        return FromTo(Vec3::Forward(), z);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(x), ToGlm(Cross(z, x)), ToGlm(z))));
}

Quat Quat::FromTo(Vec3 from, Vec3 to)
{
    from = from.normalized();
    Vec3 axis = Cross(from, to.normalized());
    // Parallel directions have no cross product. Opposite ones need a half turn about some axis
    // across `from`: +z to -z turns 180 degrees about y. Right replaces Up when `from` is nearly
    // vertical, where Up would project to almost nothing.
    if (axis.isZero())
        axis = ProjectOnPlane(std::abs(from.y) < 0.9f ? Vec3::Up() : Vec3::Right(), from);
    return AngleAxis(Angle(from, to), axis);
}

// Reads the angles off the rotation matrix, whose column 2 is where +z ends up. `level` is never
// negative, so pitch stays within 90 degrees of the horizon: Euler(100, 0, 0) comes back as about
// (80, 180, 180), the same turn in other angles.
Vec3 Quat::euler() const
{
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = ToDegrees360(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same axis.
    if (level < 1e-5)
        return {pitch, ToDegrees360(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ToDegrees360(std::atan2(m[2].x, m[2].z)), ToDegrees360(std::atan2(m[0].y, m[1].y))};
}

Quat Quat::normalized() const
{
    return FromGlm(glm::normalize(ToGlm(*this)));
}

float Angle(Quat a, Quat b)
{
    const Quat turn = a.inverse() * b;
    // The absolute w keeps the angle at 180 or less. A quarter turn has both parts at 0.707, so
    // atan2 gives 45 degrees, doubled to 90.
    return 2 * std::atan2(Vec3{turn.x, turn.y, turn.z}.length(), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t)
{
    t = Clamp01(t);
    // The sign flips `to` when it lies on the far side, so that the blend goes the shorter way.
    return FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (t * Sign(Dot(from, to)))).normalized();
}

Quat Slerp(Quat from, Quat to, float t)
{
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).normalized();
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // Equal rotations return here before the division by their zero angle. With 90 degrees to go
    // and a limit of 30, t is 1/3; a negative limit is clamped to t = 0 and stays at `from`.
    return angle <= std::max(maxDegrees, 0.0f) ? to : Slerp(from, to, maxDegrees / angle);
}
