/*
 * Keeps a collider's entry in the collider index in step with its trigger flag, shape, pose, layer
 * and parent. Activation adds the entry and deactivation removes it. In between, `proxy` is set
 * and changes are passed on to the index; without it they only alter the fields. Friction and the
 * carrying body are looked up afresh when asked for.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/FrictionMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <algorithm>

namespace {

ColliderIndex& Index()
{
    return Engine::Get<PhysicsWorld>().colliders();
}

}  // namespace

void Collider::Describe(Fields<Collider>& fields)
{
    fields.Add("trigger", &Collider::_isTrigger);
    fields.Add("center", &Collider::_center);
    fields.Add("material", &Collider::_material);
}

void Collider::SetTrigger(bool trigger)
{
    if (_isTrigger == trigger)
        return;
    _isTrigger = trigger;
    if (proxy) {
        Index().Remove(*this);
        Index().Add(*this);
    }
}

void Collider::SetCenter(Vec3 center)
{
    _center = center;
    Reshape();
}

float Collider::friction() const
{
    return _material ? _material->friction : FrictionMaterial::kDefaultFriction;
}

Ref<RigidBody> Collider::body() const
{
    // Starts at the collider's own object and climbs. A disabled body is passed over, so the
    // collider then belongs to the next enabled one above, or to none.
    for (Ref<SceneObject> holder = object(); holder; holder = holder->parent())
        if (const auto found = holder->GetComponent<RigidBody>(); found && found->enabled())
            return found;
    return nullptr;
}

void Collider::IgnoreContacts(Collider& other, bool ignore)
{
    // Both colliders record the other, so IgnoresContacts gives the same answer whichever of the
    // two is asked.
    for (auto [self, partner] : {std::pair{this, &other}, std::pair{&other, this}}) {
        // Taking the partner out before adding it keeps repeated calls from piling up entries.
        // Entries whose collider is gone are dropped on the way.
        std::erase_if(self->ignored,
                      [partner = partner](const Ref<Collider>& entry) { return !entry || entry.get() == partner; });
        if (ignore)
            self->ignored.emplace_back(partner);
        if (self->proxy)
            self->proxy->ignoresSome = !self->ignored.empty();
    }
}

bool Collider::IgnoresContacts(const Collider& other) const
{
    return std::any_of(ignored.begin(), ignored.end(),
                       [&](const Ref<Collider>& entry) { return entry.get() == &other; });
}

void Collider::OnActivate()
{
    object().WatchPose();
    Index().Add(*this);
}

void Collider::OnDeactivate()
{
    Index().Remove(*this);
}

void Collider::OnPoseChanged()
{
    if (proxy)
        Index().Moved(*proxy);
}

void Collider::OnLayerChanged()
{
    // The index keeps each collider's layer, for the many pairs and queries of a step.
    if (proxy)
        Index().Moved(*proxy);
}

void Collider::OnParentChanged()
{
    // A new parent can put another body above this collider, since body() climbs the parents, so
    // more than the pose may be out of date.
    if (proxy) {
        Index().Moved(*proxy);
        Index().BodiesChanged();
    }
}

void Collider::Reshape()
{
    if (proxy)
        Index().Reshaped(*proxy);
}
