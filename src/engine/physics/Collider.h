#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class btConvexShape;
class FrictionMaterial;
class RigidBody;
struct ColliderProxy;

/// The base of the shapes that creatures stand on, bump into or walk through. A collider moves with the nearest
/// RigidBody at or above its object, and is scenery without one. Its trigger and contact hooks go to the components
/// of its own object.
class Collider : public Component {
public:
    /// In the simulation before any game component wakes.
    static constexpr int kRunOrder = -100;

    static void Describe(Fields<Collider>& fields);

    /// A trigger stops nothing; it reports what overlaps it.
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    /// The middle of the shape in its object's space.
    Vec3 center() const { return _center; }
    void SetCenter(Vec3 center);

    const std::shared_ptr<FrictionMaterial>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<FrictionMaterial> material) { _material = std::move(material); }
    float friction() const;

    /// The body that this collider moves with, if any.
    Ref<RigidBody> body() const;

    /// Lets the two pass through each other, or collide again. Triggers are not affected.
    void IgnoreContacts(Collider& other, bool ignore = true);
    bool IgnoresContacts(const Collider& other) const;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnPoseChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;
    void OnFieldsChanged() override { Reshape(); }

protected:
    /// To be called after a change of dimensions.
    void Reshape();

private:
    friend class ColliderIndex;

    /// The shape around the origin, at the given world scale (never negative).
    virtual std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const = 0;

    bool _isTrigger = false;
    Vec3 _center;
    std::shared_ptr<FrictionMaterial> _material;

    std::vector<Ref<Collider>> ignored;
    ColliderProxy* proxy = nullptr;  // while the collider takes part in the simulation
};
