/*
 * Builds a Bullet hull from the collider's points, with the object's scale worked into each point.
 */
#include "engine/physics/ConvexCollider.h"

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ShapeTests.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

void ConvexCollider::Describe(Fields<ConvexCollider>& fields)
{
    fields.Inherit<Collider>();
    fields.Add("points", &ConvexCollider::_points);
}

std::unique_ptr<btConvexShape> ConvexCollider::MakeShape(Vec3 scale) const
{
    // Without points there is nothing to wrap, so a box asked for at zero size stands in.
    if (_points.empty())
        return ShapeTests::MakeBox({0.0f, 0.0f, 0.0f});
    auto hull = std::make_unique<btConvexHullShape>();
    // Set before the points, because addPoint works out the hull's bounds with the margin in force
    // at that moment.
    hull->setMargin(ShapeTests::kEdgeRadius);
    for (const Vec3& point : _points)
        hull->addPoint(ToBullet(point) * ToBullet(scale));
    return hull;
}
