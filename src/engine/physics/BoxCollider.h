/*
 * Keeps a box's size in its object's space and builds the collision shape from it.
 */
#pragma once

#include "engine/physics/Collider.h"

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 size() const { return _size; }
    void SetSize(Vec3 size);

private:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    // Full edge lengths, not half extents.
    Vec3 _size{1.0f, 1.0f, 1.0f};
};
