#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>
#include <vector>

class Collider;
class SceneObject;

/// Where a ray or a cast met a collider. Keep a Ref to the collider if it is needed after this frame.
struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// Whether a query sees trigger volumes.
enum class Triggers { Ignore, Hit };

/// Where to draw a moving body's object now: between its last two physics steps.
struct BlendedPose {
    const SceneObject* object;
    Vec3 position;
    Quat rotation;
};

/// Questions about the colliders as they stand now. Directions need not have unit length. Rays and casts answer the
/// nearest hit and ignore whatever they start inside; overlaps answer in the order in which the colliders were
/// activated.
namespace Physics {

inline constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask mask = LayerMask::All(),
                              Triggers triggers = Triggers::Ignore);
std::optional<RayHit> CastSphere(Vec3 center, float radius, Vec3 direction, float distance,
                                 LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Ignore);
std::optional<RayHit> CastBox(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float distance,
                              LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Ignore);

/// The answer of an overlap lies in storage kept from one overlap to the next, and so holds until the next one on the
/// same thread: copy it to ask another while going through it.
std::span<Collider* const> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask = LayerMask::All(),
                                      Triggers triggers = Triggers::Ignore);
/// `a` and `b` are the centres of the capsule's two round ends.
std::span<Collider* const> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask = LayerMask::All(),
                                          Triggers triggers = Triggers::Ignore);

/// The world poses in which to draw the bodies that moved in the last step, parents before their children. The list
/// holds until the next call.
const std::vector<BlendedPose>& BlendedPoses();

}  // namespace Physics
