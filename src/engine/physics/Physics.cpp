/*
 * Answers ray, cast and overlap queries in two stages. The collider index first finds the proxies
 * whose boxes meet the query's region, filtered by layer and trigger flag; shape tests then decide
 * among these. Rays and casts share Nearest, which keeps the closest impact, while overlaps gather
 * every collider that passes. The lists are kept per thread and reused, so their contents last
 * only until the next query that fills them.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/ShapeTests.h"
#include "engine/scene/Engine.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace Physics {

namespace {

using ShapeTests::Placed;

/// An endless ray has to end somewhere, and single precision suffers if that is too far.
constexpr float kMaxDistance = 1000.0f;

/// The colliders whose boxes meet `region`. The storage is kept from one query to the next, since the creatures ask
/// dozens of them in each step; no query runs inside another.
const std::vector<ColliderProxy*>& Candidates(const btDbvtVolume& region, LayerMask mask, Triggers triggers)
{
    thread_local auto& found = *new std::vector<ColliderProxy*>();
    Engine::Get<PhysicsWorld>().colliders().Find(region, found, [&](const ColliderProxy& proxy) {
        // Triggers::Hit lets solid colliders and triggers through alike; it does not narrow the
        // search to triggers.
        return mask.Contains(proxy.layer) && (triggers != Triggers::Ignore || !proxy.isTrigger);
    });
    return found;
}

btVector3 Travel(Vec3 direction, float distance)
{
    // Normalizing first leaves the length to `distance` alone: direction (0, 0, 5) with distance 2
    // travels (0, 0, 2). A negative distance becomes 0, and an infinite one 1000.
    return ToBullet(direction.normalized()) * std::clamp(distance, 0.0f, kMaxDistance);
}

// Expects `distance` to be the length of the whole travel, of which an impact's fraction is a
// share: 0.25 of 8 is a hit at 2. Empty when no candidate is hit.
template <typename Test>
std::optional<RayHit> Nearest(const std::vector<ColliderProxy*>& candidates, float distance, Test test)
{
    std::optional<RayHit> nearest;
    for (ColliderProxy* proxy : candidates) {
        const std::optional<ShapeTests::Impact> impact = test(proxy->placed());
        // Strictly nearer, so of two hits at the same distance the earlier candidate stays.
        if (impact && (!nearest || impact->fraction * distance < nearest->distance)) {
            nearest = {&proxy->collider, FromBullet(impact->point), FromBullet(impact->normal),
                       impact->fraction * distance};
        }
    }
    return nearest;
}

std::optional<RayHit> Cast(const Placed& moving, const btVector3& travel, LayerMask mask, Triggers triggers)
{
    // The region spans the whole sweep, not just its start. The length is that of the clamped
    // travel: a cast asked to go 5000 goes 1000, and a hit halfway is reported at 500.
    return Nearest(Candidates(ColliderIndex::RegionOf(moving, travel), mask, triggers), travel.length(),
                   [&](const Placed& target) { return ShapeTests::Sweep(moving, travel, target); });
}

std::span<Collider* const> Overlap(const Placed& shape, LayerMask mask, Triggers triggers)
{
    // Separate from the storage in Candidates, which is still being read while this list is
    // filled.
    thread_local auto& found = *new std::vector<Collider*>();
    found.clear();
    for (ColliderProxy* proxy : Candidates(ColliderIndex::RegionOf(shape), mask, triggers))
        if (ShapeTests::Overlap(shape, proxy->placed()))
            found.push_back(&proxy->collider);
    return found;
}

}  // namespace

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask mask, Triggers triggers)
{
    const btVector3 travel = Travel(direction, distance);
    // A ray has no extent of its own, so the box around its two ends is region enough for the
    // index.
    const btVector3 ends[] = {ToBullet(origin), ToBullet(origin) + travel};
    return Nearest(Candidates(btDbvtVolume::FromPoints(ends, 2), mask, triggers), travel.length(),
                   [&](const Placed& target) { return ShapeTests::Ray(ends[0], ends[1], target); });
}

std::optional<RayHit> CastSphere(Vec3 center, float radius, Vec3 direction, float distance, LayerMask mask,
                                 Triggers triggers)
{
    const btSphereShape sphere(radius);
    // A sphere is the same however it is turned, so the identity rotation will do.
    return Cast({sphere, ToBullet(center, Quat())}, Travel(direction, distance), mask, triggers);
}

std::optional<RayHit> CastBox(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float distance,
                              LayerMask mask, Triggers triggers)
{
    const ShapeTests::Box box(ToBullet(halfExtents));
    return Cast({box, ToBullet(center, rotation)}, Travel(direction, distance), mask, triggers);
}

std::span<Collider* const> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask, Triggers triggers)
{
    const ShapeTests::Box box(ToBullet(halfExtents));
    return Overlap({box, ToBullet(center, rotation)}, mask, triggers);
}

std::span<Collider* const> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask, Triggers triggers)
{
    const btVector3 axis = ToBullet(b - a);
    // Bullet takes the length between the round ends' centres, which is just the distance from `a`
    // to `b`: centres at y = 1 and y = 3 give 2, with the capsule placed midway at y = 2.
    const btCapsuleShape capsule(radius, axis.length());
    // Bullet's capsule stands along y and has to be turned onto the axis. When the two centres
    // coincide there is no direction to normalize, and the resulting ball needs no turn.
    const btQuaternion turn =
        axis.fuzzyZero() ? btQuaternion::getIdentity() : shortestArcQuat({0.0f, 1.0f, 0.0f}, axis.normalized());
    return Overlap({capsule, btTransform(turn, ToBullet(a + b) * 0.5f)}, mask, triggers);
}

const std::vector<BlendedPose>& BlendedPoses()
{
    return Engine::Get<PhysicsWorld>().BlendedPoses();
}

}  // namespace Physics
