#include "traps/blocks/TrapSlidingBlock.h"

#include "creatures/Character.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/paths/WayPoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"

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
    if (!canBeNavigated)
        return;
    platformJumpBlocks->SetActive(!isTravelling());
    // Riders pace the deck from end to end while they wait. Each is turned to face the far side as it sets off, and
    // again as it arrives, since the end of the deck may have turned it meanwhile: so it steps off as soon as it can,
    // rather than first walking to the back of the deck with its back to the shore.
    if (isTravelling() == wasTravelling)
        return;
    wasTravelling = isTravelling();
    if (wasTravelling) {
        const bool back = backAnchor->activeSelf();
        tripDirection = ((back ? backAnchor : frontAnchor)->position() - (back ? frontAnchor : backAnchor)->position())
                            .WithY(0)
                            .normalized();
    }
    FaceRidersOnward();
}

void TrapSlidingBlock::FaceRidersOnward() const
{
    const auto isOnDeck = [this](const Ref<WayPoint>& wayPoint) {
        return wayPoint && wayPoint->object().parent() == &body->object();
    };
    for (const auto& character : Scenes::FindAll<Character>()) {
        PathFinder& walker = *character->pathFinder();
        if (character->IsTouchingGround() && isOnDeck(walker.srcWayPoint()) && isOnDeck(walker.targetWayPoint()) &&
            Dot(walker.currDir(), tripDirection) < 0)
            walker.SetWay(walker.targetWayPoint(), walker.srcWayPoint(), true);
    }
}

Vec3 TrapSlidingBlock::velocity(Character& /*character*/)
{
    return body->velocity();
}
