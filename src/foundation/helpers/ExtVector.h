#pragma once

#include "engine/math/Vector.h"

struct Vector3Int {
    int x = 0, y = 0, z = 0;

    bool operator==(const Vector3Int&) const = default;
};

inline namespace ExtensionMethods {

namespace ExtVector3 {

constexpr Vec2 XY(Vec3 v)
{
    return v.xy();
}
constexpr Vec2 XZ(Vec3 v)
{
    return v.xz();
}
constexpr Vec3 PlanarXZ(Vec3 v)
{
    return v.WithY(0);
}
constexpr float Avg(Vec3 v)
{
    return (v.x + v.y + v.z) / 3;
}
inline float ManhattanDistance(Vec3 v, Vec3 other)
{
    return Dot(Abs(other - v), Vec3::One());
}
/// Halves go to the even neighbour.
inline Vector3Int ToVector3Int(Vec3 v)
{
    return {RoundToInt(v.x), RoundToInt(v.y), RoundToInt(v.z)};
}

}  // namespace ExtVector3

namespace ExtVector3Int {

constexpr Vec3 ToVector3(Vector3Int v)
{
    return {float(v.x), float(v.y), float(v.z)};
}

}  // namespace ExtVector3Int

namespace ExtVector2 {

constexpr Vec3 XYZ(Vec2 v, float z)
{
    return {v.x, v.y, z};
}
/// Despite its name, the distance in a straight line.
inline float ManhattanDistance(Vec2 v, Vec2 other)
{
    return Distance(v, other);
}
constexpr Vec3 planarDistanceVector(Vec3 v, Vec3 other)
{
    return (other - v).WithY(0);
}

}  // namespace ExtVector2

}  // namespace ExtensionMethods
