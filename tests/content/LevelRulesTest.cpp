#include "ShippedLevels.h"
#include "support/game/TestParty.h"

#include "creatures/paths/WayPoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "level/LevelCommon.h"
#include "level/ZupletsLevel.h"
#include "level/virus_events/VirusEventLauncher.h"
#include "progression/PropItemsUnlockProbabilityChain.h"
#include "traps/controls/FakeControllers.h"
#include "traps/items/PowerUp.h"
#include "traps/items/PowerUpActivations.h"
#include "traps/items/SP_Seed.h"
#include "traps/items/Seed.h"
#include "traps/rotators/TrapGyroVertical.h"
#include "traps/teleports/ProtoTraps.h"
#include "traps/teleports/TrapTeleport.h"
#include "traps/volumes/DeathTrigger.h"
#include "traps/volumes/TubeExit.h"
#include "traps/volumes/TubeStart.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;

template <class T>
std::vector<Ref<T>> All()
{
    return Scenes::active().holder().GetComponentsInChildren<T>(Search::All);
}

std::string Named(const Component& component)
{
    return fmt::format("{} at {}", component.object().path(), ToString(component.position()));
}

void ExpectFourControlsThatAWebPhoneCanWork()
{
    std::map<int, WidgetType> widgets;
    for (const auto& trap : All<Trap>()) {
        if (!trap->IsTrapEnabled())
            continue;
        EXPECT_EQ(widgets.emplace(trap->_controlId, trap->_controlType).first->second, trap->_controlType)
            << Named(*trap) << " needs another widget than the rest of its control";
        EXPECT_THAT(trap->_controlType,
                    testing::Not(testing::AnyOf(WidgetType::SwipeDirection, WidgetType::Unassigned)))
            << Named(*trap);
    }
    using testing::Key;
    EXPECT_THAT(widgets, testing::ElementsAre(Key(0), Key(1), Key(2), Key(3)));

    EXPECT_THAT(All<TrapGyroVertical>(), IsEmpty());
    EXPECT_THAT(All<ProtoStopTrap>(), IsEmpty());
    EXPECT_THAT(All<FakeController>(), IsEmpty());
    for (const auto& launcher : All<VirusEventLauncher>())
        EXPECT_EQ(launcher->virusEventType, VirusEventType::None) << Named(*launcher);
}

void ExpectCabinsInPairs()
{
    std::map<int, int> cabins;
    for (const auto& cabin : All<TrapTeleport>())
        ++cabins[cabin->_controlId];
    EXPECT_THAT(cabins, testing::Each(testing::Pair(testing::_, 2)));
}

void ExpectFloorsThatCanBeLandedOn()
{
    for (const auto& collider : All<Collider>())
        if (collider->object().tag() == "Walkable")
            EXPECT_TRUE(collider->GetComponentInParents<Platform>()) << Named(*collider) << " has no Platform";
    const auto floors = LayerMask::Of({"Default", "TrapFloor"});
    for (const auto& wayPoint : All<WayPoint>()) {
        const auto floor = Physics::CastRay(wayPoint->position() + Vec3::Up() * 0.1f, -Vec3::Up(), 0.3f, floors);
        EXPECT_TRUE(!floor || floor->collider->object().tag() == "Walkable") << "the floor under " << Named(*wayPoint);
    }
}

void ExpectWaysLinkedBothWays()
{
    for (const auto& from : All<WayPoint>())
        for (const Ref<WayPoint>& to : from->_linkedWayPoints)
            EXPECT_TRUE(to->LinksTo(from)) << Named(*to) << " does not lead back to " << Named(*from);
}

void ExpectWallsThatBurstProjectiles()
{
    for (const auto& collider : All<Collider>()) {
        if (collider->object().layer() != Layers::Index("Obstacle") || !collider->GetComponentInParents<Trap>())
            continue;
        EXPECT_TRUE(collider->GetComponentInParents<RigidBody>()) << Named(*collider) << " has no body";
    }
}

void ExpectTrapsApart()
{
    constexpr float kTouching = 0.5f, kLastStretch = 1;
    std::vector<std::pair<Ref<WayPoint>, Ref<Trap>>> ports;
    for (const auto& wayPoint : All<WayPoint>())
        if (const auto trap = wayPoint->GetComponentInParents<Trap>())
            ports.emplace_back(wayPoint, trap);
    for (const auto& [port, trap] : ports) {
        for (const auto& [otherPort, other] : ports)
            if (other != trap && other->_type == trap->_type)
                EXPECT_GT(Distance(port->position(), otherPort->position()), kTouching)
                    << Named(*trap) << " touches " << Named(*other);
        for (const auto& exit : All<TubeExit>())
            EXPECT_GE(Distance(port->position(), exit->exitWP->position()), kLastStretch)
                << Named(*trap) << " is on the last stretch";
    }
}

void ExpectAWayInAndOut()
{
    EXPECT_FALSE(All<TubeStart>().empty());
    EXPECT_FALSE(All<TubeExit>().empty());
    for (const auto& exit : All<TubeExit>())
        EXPECT_TRUE(exit->winCamera) << Named(*exit);
    EXPECT_FALSE(All<DeathTrigger>().empty()) << "whoever falls would fall for ever";
}

/// A level lasts two and a half minutes at most; a clock caught on the way may add to that.
void ExpectAClockOfTwoAndAHalfMinutesAtMost()
{
    for (const auto& level : All<ZupletsLevel>())
        EXPECT_LE(level->_levelTime, 150) << Named(*level);
}

void ExpectItemsThatCanBeCaught()
{
    EXPECT_EQ(Scenes::FindAll<Seed>().size() + Scenes::FindAll<SP_Seed>().size(), 3u);
    for (const auto& powerUp : All<PowerUp>())
        EXPECT_TRUE(powerUp->GetComponentInParents<ItemActivationBase>()) << Named(*powerUp) << " has no activation";
    const auto& chain = LevelCommon::propItemsProbChain()->Chain;
    EXPECT_EQ(std::set(chain.begin(), chain.end()).size(), 3u) << "the gifts must come in every tier";
}

/// A walker feels 1 ahead, so it would turn back before a corner that has a wall so close beyond it.
void ExpectRoomBeyondCorners()
{
    constexpr float kReach = 0.99f;
    const auto walls = LayerMask::Of({"Obstacle"});
    for (const auto& corner : All<WayPoint>()) {
        const auto& links = corner->_linkedWayPoints;
        const auto towards = [&](const Ref<WayPoint>& other) {
            return ProjectOnPlane(other->position() - corner->position(), Vec3::Up()).normalized();
        };
        for (const auto& from : links) {
            const Vec3 ahead = -towards(from);
            const bool goesOn =
                std::ranges::any_of(links, [&](const auto& to) { return Angle(towards(to), ahead) < 45; });
            if (links.size() < 2 || goesOn)
                continue;
            const auto wall = Physics::CastRay(corner->position() + Vec3::Up() * 0.5f, ahead, kReach, walls);
            EXPECT_FALSE(wall) << Named(*wall->collider) << " is too close beyond " << Named(*corner);
        }
    }
}

TEST_P(ShippedLevel, KeepsTheLevelRules)
{
    TestParty party(Players{4});
    party.StartLevel(GetParam());
    ExpectFourControlsThatAWebPhoneCanWork();
    ExpectCabinsInPairs();
    ExpectFloorsThatCanBeLandedOn();
    ExpectWaysLinkedBothWays();
    ExpectRoomBeyondCorners();
    ExpectWallsThatBurstProjectiles();
    ExpectTrapsApart();
    ExpectAWayInAndOut();
    ExpectItemsThatCanBeCaught();
    ExpectAClockOfTwoAndAHalfMinutesAtMost();
}

}  // namespace
