#pragma once

#include "traps/CharacterList.h"
#include "traps/blocks/TrapBlock.h"

/// The top of a vertical block, on which creatures tread a little more carefully.
class FloorCubeTrap final : public Component {
public:
    static void Describe(Fields<FloorCubeTrap>& fields);

    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;

    /// Stops the riders from flying on, and has them look for a path at their new height.
    void ForceRejoin();

private:
    float speedMultiplier = 0.9f;
    CharacterList characters;
};

/// The underside of a vertical block, which crushes whoever it comes down on.
class KillCubeTrap final : public Component {
public:
    static void Describe(Fields<KillCubeTrap>& fields);

    void OnContactEnter(const Contact& contact) override;

private:
    Ref<TrapBlock> cubeTrap;
    Ref<RigidBody> body;
};

/// A block that goes up and down: a lift from above and a press from below.
class TrapBlockVertical final : public TrapBlock {
public:
    static void Describe(Fields<TrapBlockVertical>& fields);

protected:
    void closed(SceneObject& toAnchor) override;

private:
    Ref<FloorCubeTrap> floorCubeTrap;
};
