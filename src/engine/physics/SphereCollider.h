#pragma once

#include "engine/physics/Collider.h"

/// A ball. It stays round under an uneven scale, growing with the largest factor.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float radius() const { return _radius; }
    void SetRadius(float radius);

private:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    float _radius = 0.5f;
};
