#pragma once

#include "traps/blocks/TrapBlock.h"

/// A block that ferries the creatures standing on it.
class TrapSlidingBlock final : public TrapBlock {
public:
    static void Describe(Fields<TrapSlidingBlock>& fields);

    void OnCreate() override;
    void OnFrame() override;

    Vec3 velocity(Character& character) override;

private:
    /// Turns round whoever walks along the deck against the way that it is carried.
    void FaceRidersOnward() const;

    /// Without this it has no ways on or off, and is only a moving wall.
    bool canBeNavigated = true;
    /// The parent of the jump blocks that take creatures off it.
    Ref<SceneObject> platformJumpBlocks;
    bool wasTravelling = false;
    /// From the anchor that it last set off from to the one that it made for.
    Vec3 tripDirection;
};
