#pragma once

#include "engine/physics/Collider.h"

/// The hull around a few points, for ramps, wedges and discs.
class ConvexCollider final : public Collider {
public:
    static void Describe(Fields<ConvexCollider>& fields);

private:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    std::vector<Vec3> _points;  // in the object's space, measured from the centre
};
