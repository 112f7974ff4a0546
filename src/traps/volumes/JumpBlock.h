#pragma once

#include "engine/scene/Component.h"
#include "traps/CharacterList.h"

class TrapConveyorBelt;

/// A volume from which creatures jump onto a landing point ahead of them.
class JumpBlock : public Component {
public:
    enum class JumpDirection { Any, TowardsTarget };
    /// This block, and the object of the creature that has just jumped.
    using OnZupletJumpDelegate = Event<JumpBlock&, SceneObject&>;

    static void Describe(Fields<JumpBlock>& fields);

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The way the creature is going.
    virtual Vec3 GetForwardDirection(const Character& character) const;
    Vec3 GetTargetDirection() const;
    bool IsCorrectJumpDirection(Vec3 characterForwardDirection) const;

    OnZupletJumpDelegate onZupletJumpEvent;

private:
    class ListKeeper;

    bool TryJump(Character& character);

    JumpDirection jumpDirection = JumpDirection::Any;
    float jumpingTime = 1;  // seconds
    Ref<SceneObject> landingPoint;
    bool _inactiveWhileJump = false;

    CharacterList _zupletsInside;
    std::vector<Ref<Character>> walked;  // kept from one frame to the next
};

/// A jump block on a belt, where creatures go the belt's way whichever way they face.
class JumpBlockConveyorBelt final : public JumpBlock {
public:
    static void Describe(Fields<JumpBlockConveyorBelt>& fields);

    Vec3 GetForwardDirection(const Character& character) const override;

private:
    Ref<TrapConveyorBelt> conveyorBeltTrap;
};
