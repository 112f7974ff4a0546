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
    Mat4 operator*(const Mat4& b) const;
    /// Without the division by w.
    Vec3 TransformPoint(Vec3 p) const { return (*this * Vec4{p.x, p.y, p.z, 1}).xyz(); }
    Vec3 TransformVector(Vec3 v) const { return (*this * Vec4{v.x, v.y, v.z, 0}).xyz(); }
    bool operator==(const Mat4&) const = default;
};
