/*
 * Answers distance, overlap, ray and sweep queries about two placed convex shapes. Overlap rests
 * on Separation, and Sweep asks Overlap before it casts. Ray works out boxes by itself and turns
 * any other shape into the sweep of a sphere without size. Nothing is kept between calls.
 */
#include "engine/physics/internal/ShapeTests.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

namespace ShapeTests {

namespace {

constexpr float kFlushTolerance = 0.0002f;

/// Floor rays are the most frequent query and nearly always meet a box. Bullet's general cast is slower, and is up to
/// a centimetre out near edges.
std::optional<Impact> RayAgainstBox(const btVector3& from, const btVector3& to, const Placed& box)
{
    const btVector3 half = static_cast<const btBoxShape&>(box.shape).getHalfExtentsWithMargin();
    const btVector3 start = box.pose.invXform(from);
    // A vector times a matrix is turned by the transpose, for a rotation its inverse: this brings
    // the direction into the box's own axes.
    const btVector3 travel = (to - from) * box.pose.getBasis();

    // The ray is inside from the last near side it crosses to the first far side. With a half size
    // of 1, a start at -3 and a travel of 4 along x, enter is (-1 + 3) / 4 = 0.5 and leave is 1.
    float enter = -BT_LARGE_FLOAT;
    float leave = 1.0f;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these two sides, the ray crosses neither: it misses if it starts beyond
        // them, and otherwise the axis sets no limit.
        if (std::abs(travel[axis]) < SIMD_EPSILON) {
            if (std::abs(start[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        const float side = std::copysign(half[axis], travel[axis]);
        const float nearSide = (-side - start[axis]) / travel[axis];
        if (nearSide > enter) {
            enter = nearSide;
            face = axis;
        }
        leave = std::min(leave, (side - start[axis]) / travel[axis]);
    }
    // A start inside the box makes enter negative. So does a ray without length, which skips all
    // axes, so face is a real axis below.
    if (enter < 0.0f || enter > leave)
        return std::nullopt;
    return Impact{enter, from.lerp(to, enter),
                  box.pose.getBasis().getColumn(face) * -std::copysign(1.0f, travel[face])};
}

btVector3 AtLeastTheSmallest(const btVector3& halfExtents)
{
    btVector3 half = halfExtents.absolute();
    half.setMax({kMinExtent, kMinExtent, kMinExtent});
    return half;
}

}  // namespace

Box::Box(const btVector3& halfExtents) : btBoxShape(AtLeastTheSmallest(halfExtents))
{
    // Bullet may already have chosen a thinner margin for a small box, so it is only ever lowered.
    // The outer size stays the same.
    setMargin(std::min(kEdgeRadius, getMargin()));
}

std::unique_ptr<btConvexShape> MakeBox(const btVector3& halfExtents)
{
    return std::make_unique<Box>(halfExtents);
}

float Separation(const Placed& a, const Placed& b)
{
    const float margins = a.shape.getMargin() + b.shape.getMargin();
    btGjkEpaSolver2::sResults cores;
    const bool apart =
        btGjkEpaSolver2::Distance(&a.shape, a.pose, &b.shape, b.pose, b.pose.getOrigin() - a.pose.getOrigin(), cores);
    // The solver measures the cores inside the margins: cores 0.01 apart with margins of 0.004
    // each leave a gap of 0.002. Cores that meet count as -0.001, enough to pass the flush
    // tolerance even without margins.
    return (apart ? cores.distance : -kMinExtent) - margins;
}

bool Overlap(const Placed& a, const Placed& b)
{
    return Separation(a, b) < -kFlushTolerance;
}

std::optional<Impact> Ray(const btVector3& from, const btVector3& to, const Placed& target)
{
    if (target.shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
        return RayAgainstBox(from, to, target);
    const btSphereShape point(0.0f);
    return Sweep({point, btTransform(btQuaternion::getIdentity(), from)}, to - from, target);
}

std::optional<Impact> Sweep(const Placed& moving, const btVector3& travel, const Placed& target)
{
    if (travel.fuzzyZero() || Overlap(moving, target))
        return std::nullopt;
    const btTransform end(moving.pose.getBasis(), moving.pose.getOrigin() + travel);
    btCollisionObject object;
    btCollisionWorld::ClosestConvexResultCallback result(moving.pose.getOrigin(), end.getOrigin());
    btCollisionWorld::objectQuerySingle(&moving.shape, moving.pose, end, &object, &target.shape, target.pose, result,
                                        0.0f);
    if (!result.hasHit())
        return std::nullopt;
    return Impact{result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld};
}

}  // namespace ShapeTests
