#pragma once

#include "traps/Trap.h"

class BirdgePlattform;
class HingeJoint;
class RigidBody;

/// A drawbridge: a tap lets its planks drop, and the next hauls them up again.
class BridgeController final : public Trap {
public:
    static void Describe(Fields<BridgeController>& fields);

    void OnCreate() override;

    /// A plank that waits for a creature to leave its way is at rest, and so a tap can let it drop again: a creature
    /// lying on it would otherwise keep the bridge deaf for as long as it lay there.
    bool canChangeState() const override { return isOpen() || isClosed() || isHeld(); }
    void OnTapChanged(const MsgEvtTapChanged& data) override;

    /// Every plank hangs down.
    bool isOpen() const;
    /// Every plank lies flat.
    bool isClosed() const;
    /// Every plank lies flat or waits on its way up for a creature to leave its way, and one waits.
    bool isHeld() const;
    /// Does nothing in mid-swing.
    void SetTrapdoorsChange();

    float openTorque = 50;
    float closeTorque = 150;
    bool closing = false;

private:
    std::vector<Ref<BirdgePlattform>> bridePlattforms;
    bool _inverted = false;  // it starts closed; otherwise it drops open as the level begins
};

/// One plank of a drawbridge. It reaches backwards from its hinge, so that a negative pitch lowers it.
class BirdgePlattform final : public Component {
public:
    static void Describe(Fields<BirdgePlattform>& fields);

    void OnCreate() override;
    void OnFrame() override;

    void doOpen();
    void doClose() { open = false; }
    bool isDown() const { return open; }
    /// On its way up, it waits for a creature to leave its way.
    bool isHeld = false;

    Ref<RigidBody> body;

private:
    void Raise();
    void Lower();
    /// 1 when flat, 0 when hanging.
    float flatness() const;
    bool IsCreatureInTheWay() const;

    Ref<BridgeController> bridgeController;
    Ref<SceneObject> rayStartPosition;
    Ref<HingeJoint> joint;

    bool open = false;
};
