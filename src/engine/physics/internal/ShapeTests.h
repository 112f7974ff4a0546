#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <LinearMath/btTransform.h>

#include <memory>
#include <optional>

class btConvexShape;

/// Exact geometric questions about two convex shapes, with no regard to layers, bodies or objects.
namespace ShapeTests {

/// The smallest half size of a shape: an object scaled to nothing still needs a valid one.
constexpr float kMinExtent = 0.001f;
/// How far the edges of boxes and hulls are rounded. Bullet's default of 4 cm would make a groove of every seam.
constexpr float kEdgeRadius = 0.004f;

struct Placed {
    const btConvexShape& shape;
    btTransform pose;
};

struct Impact {
    float fraction;  // of the way travelled, 0 to 1
    btVector3 point;
    btVector3 normal;
};

/// A box with thin rounded edges, of at least the smallest size. It may stand on the stack for a single query.
class Box : public btBoxShape {
public:
    explicit Box(const btVector3& halfExtents);
};

std::unique_ptr<btConvexShape> MakeBox(const btVector3& halfExtents);

/// The gap between two shapes. Negative when they overlap, but then no measure of depth.
float Separation(const Placed& a, const Placed& b);
/// Shapes that merely lie flush do not overlap.
bool Overlap(const Placed& a, const Placed& b);

/// Where a ray enters the target. A ray that starts inside it never does.
std::optional<Impact> Ray(const btVector3& from, const btVector3& to, const Placed& target);
/// Where a moving shape first meets the target, unless they overlap from the start.
std::optional<Impact> Sweep(const Placed& moving, const btVector3& travel, const Placed& target);

}  // namespace ShapeTests
