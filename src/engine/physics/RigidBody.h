#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <optional>

struct BodyProxy;

/// Ways in which a body cannot move. Positions are along the world's axes, rotations about the body's own.
enum class Freeze : unsigned {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b)
{
    return static_cast<Freeze>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr Freeze operator&(Freeze a, Freeze b)
{
    return static_cast<Freeze>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

constexpr Freeze operator~(Freeze a)
{
    return static_cast<Freeze>(~static_cast<unsigned>(a)) & Freeze::All;
}

/// In content: one name or a list of names.
template <>
struct Codec<Freeze> {
    static void Read(Freeze& freeze, const DataNode& node, SceneObject* scope);
};

/// Lets physics move an object together with the colliders at and below it. The object's pose is the body's pose:
/// writing it teleports the body and leaves its velocity alone.
class RigidBody final : public Component {
public:
    /// In the simulation before any game component wakes.
    static constexpr int kRunOrder = -100;

    static void Describe(Fields<RigidBody>& fields);

    /// A kinematic body is moved only by placing it. It has no velocity and ignores forces.
    bool isKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);

    float mass() const { return _mass; }
    /// Zero while kinematic.
    float inverseMass() const;

    bool usesGravity() const { return _gravity; }

    /// The share of its velocity that the body loses per second.
    float drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }
    float angularDrag() const { return _angularDrag; }

    /// Radians per second; may be infinite.
    float maxAngularSpeed() const { return _maxAngularSpeed; }
    void SetMaxAngularSpeed(float speed) { _maxAngularSpeed = speed; }

    Freeze freeze() const { return _freeze; }
    void SetFreeze(Freeze freeze);
    void AddFreeze(Freeze more) { SetFreeze(freeze() | more); }
    void RemoveFreeze(Freeze less) { SetFreeze(freeze() & ~less); }
    bool IsFrozen(Freeze ways) const { return (freeze() & ways) == ways; }

    /// The point that the body turns about, along its own axes and not scaled. Unless set, it is the middle of the
    /// solid colliders.
    const std::optional<Vec3>& centerOfMass() const { return _centerOfMass; }
    void SetCenterOfMass(Vec3 center) { _centerOfMass = center; }

    /// A continuous body does not pass through thin things, however fast it is.
    bool isContinuous() const { return _continuous; }
    void SetContinuous(bool continuous) { _continuous = continuous; }

    /// Off acts like disabling every collider of the body.
    bool detectsCollisions() const { return detects; }
    void SetDetectsCollisions(bool detect);

    Vec3 velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// About the world's axes, in radians per second.
    Vec3 angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);

    /// Forces and torques add up until the next physics step, act for that step and are gone.
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);
    /// Changes the velocity at once.
    void AddImpulse(Vec3 impulse);

    void OnActivate() override;
    void OnDeactivate() override;
    /// An animated field may have made the body kinematic or dynamic.
    void OnFieldsChanged() override;

private:
    friend struct BodyProxy;
    friend class PhysicsWorld;

    Vec3 WithoutFrozen(Vec3 vector, Freeze x, Freeze y, Freeze z) const;
    void Halt();

    bool _kinematic = false;
    float _mass = 1.0f;
    bool _gravity = true;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _maxAngularSpeed = 7.0f;
    Freeze _freeze = Freeze::None;
    std::optional<Vec3> _centerOfMass;
    bool _continuous = false;

    bool detects = true;
    Vec3 _velocity;
    Vec3 _angularVelocity;
    Vec3 pendingForce;
    Vec3 pendingTorque;
    BodyProxy* proxy = nullptr;  // while the body takes part in the simulation
};
