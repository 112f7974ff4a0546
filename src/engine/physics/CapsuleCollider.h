#pragma once

#include "engine/physics/Collider.h"

/// A capsule standing along its object's up axis: the shape of a creature.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float radius() const { return _radius; }

    /// From tip to tip. Below twice the radius, the capsule is a ball.
    float height() const { return _height; }

private:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2.0f;
};
