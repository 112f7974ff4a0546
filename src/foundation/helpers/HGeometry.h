#pragma once

#include "engine/scene/SceneObject.h"

inline namespace Helpers {

namespace HGeometry {

/// Scatters objects over the cells of a square grid around `pos`, `radius` across, from the middle outwards.
void radialDistribution(std::span<const Ref<SceneObject>> objs, Vec3 pos, Vec2 radius, float objSize);

}  // namespace HGeometry

namespace HGizmos {

/// The corners of the outline that marks a plane, in drawing order.
std::array<Vec3, 4> DrawPlane(Vec3 pos, Vec2 size, Vec3 planeNormal);

}  // namespace HGizmos

namespace HQuaternion {

/// From a phone's attitude to the world's axes.
constexpr Quat GyroToEngine(Quat q)
{
    return {q.x, -q.z, q.y, q.w};
}

}  // namespace HQuaternion

}  // namespace Helpers
