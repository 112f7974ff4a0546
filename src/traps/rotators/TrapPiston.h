#pragma once

#include "traps/Trap.h"

class RigidBody;
class TrapBodyRotator;

/// A shaft of piston heads that lies along the path. Each turn of the phone brings other heads to the top.
class TrapPiston final : public Trap {
public:
    using Trap::LaunchInputEffect;

    static void Describe(Fields<TrapPiston>& fields);

    void OnCreate() override;
    void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) override;
    void LaunchInputEffect() override;

private:
    Ref<SceneObject> AddEffectPointUnder(const SceneObject& tile);

    Ref<RigidBody> body;
    float maxAngularSpeed = 10;  // radians a second
    Ref<TrapBodyRotator> trapBodyRotator;
    Ref<SceneObject> pistonsParent;  // has a child for each tile
};

/// Makes a creature hop so that it comes down on the middle line of the pistons.
class PistonJump final : public Component {
public:
    static void Describe(Fields<PistonJump>& fields);

    void HandleJump(const Collider& collider) const;

private:
    float jumpHeight = 0.7f;
    Ref<SceneObject> pointA, pointB;  // the ends of the line
};

/// A volume beside the heads, one tile long until it starts. It catches whoever a turn would sweep off.
class PistonCollider final : public Component {
public:
    static void Describe(Fields<PistonCollider>& fields);

    void OnBegin() override;
    void OnTriggerEnter(Collider& other) override { pistonJump->HandleJump(other); }

private:
    Ref<PistonJump> pistonJump;
    Ref<SceneObject> pistonParent;
};
