#pragma once

#include "engine/render/mesh/Geometry.h"

/// The shapes that meshes are described with. All are centred on the origin, and the round ones stand along y.
namespace Shapes {

/// `steps` is the number of facets to each half of a rounded edge.
Geometry Box(Vec3 size, float bevel, int steps = 1);
Geometry Sphere(Vec3 radii, int segments);
/// `height` includes the caps.
Geometry Capsule(float radius, float height, int segments);
/// Also a cone, with one radius 0.
Geometry Cylinder(float bottomRadius, float topRadius, float height, float bevel, int segments);
Geometry Torus(float radius, float thickness, int segments, float arc = 360);
/// Spins (radius, y) points, listed from the bottom up the outside, about the y axis. Sharp corners stay sharp.
Geometry Lathe(const std::vector<Vec2>& profile, int segments, float arc = 360);
/// A closed outline in x and y, given thickness along z.
Geometry Extrusion(std::vector<Vec2> outline, float depth, float bevel);
/// `radii` are spread evenly along the path.
Geometry Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int segments, bool hasCaps);
/// Upright, facing -z: towards a camera that looks along +z.
Geometry Quad(Vec2 size);

/// A smooth curve through the points, with `steps` pieces from each to the next.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, int steps, bool isClosed = false);
/// The points with each corner replaced by a curve that starts `reach` before it.
std::vector<Vec3> WithRoundCorners(const std::vector<Vec3>& points, float reach, int steps, bool isClosed = false);

}  // namespace Shapes
