#include "engine/physics/internal/BodyProxy.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderIndex.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

/// A continuous body moving less than this in a step is caught by its contacts anyway.
constexpr float kSweepThreshold = 0.1f;
/// A swept body is left this far inside what it hit, so that the next step is sure to find the contact.
constexpr float kSweepBite = 0.005f;
/// Closer than this, two colliders are already in the solver's hands.
constexpr float kContactGap = 0.01f;

btVector3 FreeAxes(const RigidBody& body, Freeze x, Freeze y, Freeze z)
{
    return {body.IsFrozen(x) ? 0.0f : 1.0f, body.IsFrozen(y) ? 0.0f : 1.0f, body.IsFrozen(z) ? 0.0f : 1.0f};
}

/// The box around the solid colliders in the body's space; a unit cube when there are none.
btDbvtVolume SolidBox(const std::vector<ColliderProxy*>& colliders, const btTransform& bodyPose)
{
    std::optional<btDbvtVolume> box;
    for (const ColliderProxy* proxy : colliders) {
        if (proxy->isTrigger)
            continue;
        btVector3 min;
        btVector3 max;
        proxy->shape->getAabb(bodyPose.inverseTimes(proxy->object.getWorldTransform()), min, max);
        if (box) {
            min.setMin(box->Mins());
            max.setMax(box->Maxs());
        }
        box = btDbvtVolume::FromMM(min, max);
    }
    return box.value_or(btDbvtVolume::FromCR({0.0f, 0.0f, 0.0f}, 0.5f));
}

float DragFactor(float drag, float step)
{
    return std::max(0.0f, 1.0f - drag * step);
}

}  // namespace

BodyProxy::BodyProxy(RigidBody& body, std::uint64_t serial)
    : body(body), serial(serial), detects(body.detectsCollisions()),
      solverBody(1.0f, nullptr, &noShape, {1.0f, 1.0f, 1.0f})
{
    solverBody.setActivationState(DISABLE_DEACTIVATION);
    solverBody.setFlags(BT_DISABLE_WORLD_GRAVITY);  // which also switches off gyroscopic forces
}

BodyProxy* BodyProxy::Of(Ref<RigidBody> body)
{
    return body ? body->proxy : nullptr;
}

bool BodyProxy::isDynamic() const
{
    return !body.isKinematic();
}

bool BodyProxy::IsJoinedTo(const BodyProxy& other) const
{
    return std::find(joined.begin(), joined.end(), &other) != joined.end();
}

void BodyProxy::BeginStep(float step)
{
    startPosition = body.object().position();
    startRotation = body.object().rotation();
    shift = {};
    turn = {};
    turned = false;
    joined.clear();
    LoadMass();
    if (!isDynamic())
        return;
    const Vec3 force = std::exchange(body.pendingForce, {});
    const Vec3 torque = std::exchange(body.pendingTorque, {});
    const Vec3 acceleration = force * body.inverseMass() + (body.usesGravity() ? Physics::kGravity : Vec3());
    body.SetVelocity(body.velocity() + acceleration * step);
    body.SetAngularVelocity(body.angularVelocity() +
                            FromBullet(solverBody.getInvInertiaTensorWorld() * ToBullet(torque)) * step);
}

void BodyProxy::LoadMass()
{
    const btTransform pose = ToBullet(startPosition, startRotation);
    if (isDynamic()) {
        const btDbvtVolume box = SolidBox(colliders, pose);
        const btVector3 squared = box.Lengths() * box.Lengths();
        const btVector3 spread(squared.y() + squared.z(), squared.x() + squared.z(), squared.x() + squared.y());
        const float mass = 1.0f / body.inverseMass();
        // Bullet takes an inertia of zero for an infinite one, which is exactly a frozen axis.
        solverBody.setMassProps(mass, spread * (mass / 12.0f) *
                                          FreeAxes(body, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ));
        solverBody.setLinearFactor(FreeAxes(body, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ));
        localCenter = body.centerOfMass() ? ToBullet(*body.centerOfMass()) : box.Center();
    } else {
        solverBody.setMassProps(0.0f, {0.0f, 0.0f, 0.0f});
    }
    startCenter = pose(localCenter);
    solverBody.setCenterOfMassTransform(btTransform(pose.getBasis(), startCenter));
}

void BodyProxy::LoadVelocities(float step)
{
    solverBody.setLinearVelocity(ToBullet(body.velocity()) * DragFactor(body.drag(), step));
    solverBody.setAngularVelocity(ToBullet(body.angularVelocity()) * DragFactor(body.angularDrag(), step));
}

void BodyProxy::ReadResult(ColliderIndex& index)
{
    body.SetVelocity(FromBullet(solverBody.getLinearVelocity()));
    body.SetAngularVelocity(FromBullet(solverBody.getAngularVelocity()));

    // Only the change is taken over, so that rounding cannot make a frozen axis or a resting body creep.
    const btTransform& end = solverBody.getCenterOfMassTransform();
    shift = FromBullet((end.getOrigin() - startCenter) * solverBody.getLinearFactor());
    turned = !solverBody.getAngularVelocity().isZero() && !body.IsFrozen(Freeze::Rotation);
    if (turned) {
        const Quat endRotation = FromBullet(end.getRotation().normalized());
        turn = endRotation * startRotation.inverse();
        shift += startRotation * FromBullet(localCenter) - endRotation * FromBullet(localCenter);
    }
    if (body.isContinuous() && detects && shift.length() > kSweepThreshold)
        shift = shift * ClearShare(index);
}

float BodyProxy::ClearShare(ColliderIndex& index) const
{
    const btVector3 travel = ToBullet(shift);
    float share = 1.0f;
    // Kept from one body to the next: the sweeps call nothing that moves another.
    thread_local auto& inTheWay = *new std::vector<ColliderProxy*>();
    for (const ColliderProxy* own : colliders) {
        index.Find(ColliderIndex::RegionOf(own->placed(), travel), inTheWay);
        for (const ColliderProxy* other : inTheWay) {
            if (!index.CanMeet(*own, *other, ColliderIndex::PairKind::Solid) ||
                ShapeTests::Separation(own->placed(), other->placed()) < kContactGap) {
                continue;
            }
            if (const auto impact = ShapeTests::Sweep(own->placed(), travel, other->placed()))
                share = std::min(share, impact->fraction + kSweepBite / travel.length());
        }
    }
    return share;
}

void BodyProxy::MoveObject()
{
    SceneObject& object = body.object();
    const Quat rotation = turned ? (turn * startRotation).normalized() : startRotation;
    // A body inside a moving body has been dragged along by now, and is put back.
    if (object.rotation() != rotation)
        object.SetRotation(rotation);
    if (object.position() != startPosition + shift)
        object.SetPosition(startPosition + shift);
}
