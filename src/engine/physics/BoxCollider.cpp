/*
 * Turns a box's full edge lengths, scaled with its object, into a Bullet shape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ShapeTests.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

void BoxCollider::Describe(Fields<BoxCollider>& fields)
{
    fields.Inherit<Collider>();
    fields.Add("size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vec3 size)
{
    _size = size;
    Reshape();
}

std::unique_ptr<btConvexShape> BoxCollider::MakeShape(Vec3 scale) const
{
    // MakeBox is given half extents: a size of 2 at scale 3 reaches 2 * 3 * 0.5 = 3 to either
    // side.
    return ShapeTests::MakeBox(ToBullet(_size) * ToBullet(scale) * 0.5f);
}
