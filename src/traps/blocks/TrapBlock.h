#pragma once

#include "engine/math/Curve.h"
#include "traps/Trap.h"

class RigidBody;

/// A block that each tap sends from one of its two anchors to the other.
class TrapBlock : public Trap {
public:
    static void Describe(Fields<TrapBlock>& fields);

    void OnBegin() override;
    void OnFrame() override;

    bool canChangeState() const override { return !opening; }
    void OnTapChanged(const MsgEvtTapChanged& data) override;
    using Trap::LaunchInputEffect;
    void LaunchInputEffect() override;

    bool isTravelling() const { return opening; }

protected:
    /// The block has arrived.
    virtual void closed(SceneObject& toAnchor);

    // The active one of the two is where the block is, or is going.
    Ref<SceneObject> backAnchor, frontAnchor;
    Ref<RigidBody> body;

private:
    void SetTravelling(bool travelling);
    void HeadFor(bool back);

    /// The share of `amplitud` at which it moves, over the share of the way that lies behind it.
    Curve velocityCurve;
    float amplitud = 1;
    float velocityThreshold = 0.01f;  // slower than this counts as there
    bool inverse = false;             // it sets off for the back anchor as the level begins

    bool opening = false;
};
