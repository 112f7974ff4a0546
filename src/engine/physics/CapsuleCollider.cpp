/*
 * Builds a Bullet capsule, which is measured between the centres of its round ends, from a height
 * measured tip to tip.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/internal/ShapeTests.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields)
{
    fields.Inherit<Collider>();
    fields.Add("radius", &CapsuleCollider::_radius);
    fields.Add("height", &CapsuleCollider::_height);
}

std::unique_ptr<btConvexShape> CapsuleCollider::MakeShape(Vec3 scale) const
{
    // The larger sideways scale counts, since a capsule's cross-section stays round.
    const float radius = std::max(_radius * std::max(scale.x, scale.z), ShapeTests::kMinExtent);
    // Radius 0.5 and height 2 at scale 1 leave 2 - 2 * 0.5 = 1; a height of 0.8 would leave -0.2,
    // which is held at 0.
    return std::make_unique<btCapsuleShape>(radius, std::max(_height * scale.y - 2.0f * radius, 0.0f));
}
