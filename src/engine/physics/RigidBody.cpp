/*
 * Holds a body's settings and motion and governs how they change. The velocity setters drop frozen
 * axes and cap the spin, while forces and torques add up in pending sums; a kinematic body takes
 * none of these. Activation enters the body in the physics world, and deactivation takes it out
 * and stops it. Changes that may make a body kinematic or free raise a counter shared through
 * PhysicsWorld.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

// Keeps a mass of 0 or less from giving an infinite or negative inverse; the largest possible is 1
// / 0.0001 = 10000.
constexpr float kMinMass = 0.0001f;

}  // namespace

template <>
inline constexpr int kLargestEnumerator<Freeze> = static_cast<int>(Freeze::All);

void Codec<Freeze>::Read(Freeze& freeze, const DataNode& node, SceneObject*)
{
    freeze = Freeze::None;
    // A lone name is read as a list of one. Several names add up, and an empty list leaves nothing
    // frozen.
    for (const DataNode& name : node.isText() ? std::span(&node, 1) : node.items())
        freeze = freeze | static_cast<Freeze>(detail::ReadEnumerator(name, Enumerators<Freeze>()));
}

void RigidBody::Describe(Fields<RigidBody>& fields)
{
    fields.Add("kinematic", &RigidBody::_kinematic);
    fields.Add("mass", &RigidBody::_mass);
    fields.Add("gravity", &RigidBody::_gravity);
    fields.Add("drag", &RigidBody::_drag);
    fields.Add("angularDrag", &RigidBody::_angularDrag);
    fields.Add("maxAngularSpeed", &RigidBody::_maxAngularSpeed);
    fields.Add("freeze", &RigidBody::_freeze);
    fields.Add("centerOfMass", &RigidBody::_centerOfMass);
    fields.Add("continuous", &RigidBody::_continuous);
}

void RigidBody::SetKinematic(bool kinematic)
{
    if (std::exchange(_kinematic, kinematic) != kinematic)
        ++PhysicsWorld::kinematicChanges;
    // The setters refuse a kinematic body, so the motion it still has must be cleared directly.
    if (kinematic)
        Halt();
}

void RigidBody::SetFreeze(Freeze freeze)
{
    _freeze = freeze;
    // Sending the current velocities through the setters again stops motion on newly frozen axes
    // at once. This relies on _freeze being stored first.
    SetVelocity(_velocity);
    SetAngularVelocity(_angularVelocity);
}

void RigidBody::SetDetectsCollisions(bool detect)
{
    // The exchange stands first so that the flag is kept even while there is no proxy.
    if (std::exchange(detects, detect) != detect && proxy) {
        proxy->detects = detect;
        Engine::Get<PhysicsWorld>().colliders().Renew(*proxy);
    }
}

void RigidBody::SetVelocity(Vec3 velocity)
{
    if (!_kinematic)
        _velocity = WithoutFrozen(velocity, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ);
}

void RigidBody::SetAngularVelocity(Vec3 velocity)
{
    if (_kinematic)
        return;
    // Rotation is frozen about the object's own axes, so the spin is turned into its space for the
    // filter and back afterwards.
    const Quat turn = object().rotation();
    const Vec3 local =
        WithoutFrozen(turn.inverse() * velocity, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ);
    // Capped after the freeze, so a frozen share does not count: with a cap of 7, a spin of 10
    // about a frozen x and 3 about y keeps the full 3.
    _angularVelocity = ClampLength(turn * local, _maxAngularSpeed);
}

void RigidBody::AddForce(Vec3 force)
{
    if (!_kinematic)
        pendingForce += force;
}

void RigidBody::AddTorque(Vec3 torque)
{
    if (!_kinematic)
        pendingTorque += torque;
}

void RigidBody::AddImpulse(Vec3 impulse)
{
    // Acts at once, where AddForce only adds to a sum: an impulse of 6 on a mass of 2 changes the
    // velocity by 3.
    SetVelocity(_velocity + impulse * inverseMass());
}

void RigidBody::OnActivate()
{
    Engine::Get<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDeactivate()
{
    Engine::Get<PhysicsWorld>().Remove(*this);
    // Clears pending forces too, so none are left over for the next activation.
    Halt();
}

void RigidBody::OnFieldsChanged()
{
    // The fields may have changed without SetKinematic, so this counts as a change whether or not
    // the flag differs.
    ++PhysicsWorld::kinematicChanges;
}

float RigidBody::inverseMass() const
{
    return _kinematic ? 0.0f : 1.0f / std::max(_mass, kMinMass);
}

Vec3 RigidBody::WithoutFrozen(Vec3 vector, Freeze x, Freeze y, Freeze z) const
{
    return {IsFrozen(x) ? 0.0f : vector.x, IsFrozen(y) ? 0.0f : vector.y, IsFrozen(z) ? 0.0f : vector.z};
}

void RigidBody::Halt()
{
    _velocity = _angularVelocity = pendingForce = pendingTorque = Vec3();
}
