/*
 * Describes a ball's one setting and builds the Bullet sphere for it at a given scale.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/internal/ShapeTests.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

void SphereCollider::Describe(Fields<SphereCollider>& fields)
{
    fields.Inherit<Collider>();
    fields.Add("radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius)
{
    _radius = radius;
    Reshape();
}

std::unique_ptr<btConvexShape> SphereCollider::MakeShape(Vec3 scale) const
{
    // Radius 0.5 under a scale of (1, 2, 3) becomes 1.5; the result never falls below kMinExtent.
    const float radius = _radius * std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(radius, ShapeTests::kMinExtent));
}
