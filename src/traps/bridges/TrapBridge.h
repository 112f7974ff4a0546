#pragma once

#include "traps/Trap.h"

class RigidBody;
class SideBlock;

/// A bridge whose halves each tap slides apart or together. Creatures cross it along its right axis.
class TrapBridge final : public Trap {
public:
    static void Describe(Fields<TrapBridge>& fields);

    void OnBegin() override;

    bool canChangeState() const override { return Time::now() - lastHit >= sleepTime; }
    void OnTapChanged(const MsgEvtTapChanged& data) override;
    using Trap::LaunchInputEffect;
    void LaunchInputEffect() override;

    float GetForceMaginitude() const { return forceMagnitude; }

private:
    void ToggleSideBlocks();

    float forceMagnitude = 35;
    std::vector<Ref<SideBlock>> sideBlocks;
    bool inverse = false;  // it changes over once as the level begins
    float sleepTime = 0;   // seconds between taps

    double lastHit = 0;
};

/// One sliding half of a `TrapBridge`.
class SideBlock final : public Component {
public:
    static void Describe(Fields<SideBlock>& fields);

    void OnBegin() override;
    void OnPhysicsStep() override;

    /// Heads for the other rest position, also from half way.
    void Toggle();
    /// Closed, or on its way there.
    bool IsClosed() const { return toTransform == closedTransform; }

private:
    Ref<SceneObject> otherRest() const { return IsClosed() ? openTransform : closedTransform; }

    Ref<TrapBridge> trapBridge;
    Ref<RigidBody> body;
    Ref<SceneObject> closedTransform, openTransform;
    Ref<SceneObject> toTransform;  // one of the two
};
