#include "traps/blocks/TrapSlidingBlock.h"

#include "engine/physics/RigidBody.h"

void TrapSlidingBlock::Describe(Fields<TrapSlidingBlock>& fields)
{
    fields.Inherit<TrapBlock>();
    fields.Add("canBeNavigated", &TrapSlidingBlock::canBeNavigated);
    fields.Add("platformJumpBlocks", &TrapSlidingBlock::platformJumpBlocks);
}

void TrapSlidingBlock::OnCreate()
{
    TrapBlock::OnCreate();
    if (canBeNavigated)
        return;
    for (const Ref<SceneObject>& holder : {backAnchor, frontAnchor, platformJumpBlocks})
        for (const Ref<SceneObject>& child : holder->children())
            child->SetActive(false);
}

void TrapSlidingBlock::OnFrame()
{
    TrapBlock::OnFrame();
    if (canBeNavigated)
        platformJumpBlocks->SetActive(!isTravelling());
}

Vec3 TrapSlidingBlock::velocity(Character& /*character*/)
{
    return body->velocity();
}
