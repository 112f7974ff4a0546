#pragma once

#include "engine/math/Quat.h"

/// A transformation matrix, stored column by column as OpenGL reads it.
struct Mat4 {
    Vec4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// Scales, then rotates, then moves.
    static Mat4 FromPose(Vec3 position, Quat rotation, Vec3 scale);

    const float* data() const { return &columns[0].x; }
    Vec3 translation() const { return columns[3].xyz(); }
    Mat4 inverse() const;
    Mat4 transposed() const;

    Vec4 operator*(Vec4 v) const { return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w; }
    Mat4 operator*(const Mat4& b) const
    {
        return {{*this * b.columns[0], *this * b.columns[1], *this * b.columns[2], *this * b.columns[3]}};
    }
    /// Without the division by w.
    Vec3 TransformPoint(Vec3 p) const { return (*this * Vec4{p.x, p.y, p.z, 1}).xyz(); }
    Vec3 TransformVector(Vec3 v) const { return (*this * Vec4{v.x, v.y, v.z, 0}).xyz(); }
    bool operator==(const Mat4&) const = default;
};

// In the header, since every object whose pose changed makes one again.
inline Mat4 Mat4::FromPose(Vec3 position, Quat rotation, Vec3 scale)
{
    const Vec3 x = rotation * Vec3{scale.x, 0, 0};
    const Vec3 y = rotation * Vec3{0, scale.y, 0};
    const Vec3 z = rotation * Vec3{0, 0, scale.z};
    return {{{x.x, x.y, x.z, 0}, {y.x, y.y, y.z, 0}, {z.x, z.y, z.z, 0}, {position.x, position.y, position.z, 1}}};
}
