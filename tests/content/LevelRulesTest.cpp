/*
 * Starts each shipped level with four players and checks the loaded scene against rules of layout,
 * controls and timing. The checks share no state but the active scene, so their order is free, yet
 * all need the level started first. Two graph walks turn linked way points into segments: one goes
 * back from the exits, the other out from a virus. The hazard check measures the two against each
 * other and probes the space around the former with physics queries.
 */
#include "ShippedLevels.h"
#include "support/game/TestParty.h"

#include "creatures/paths/PathManager.h"
#include "creatures/paths/WayPoint.h"
#include "creatures/paths/WaySegment.h"
#include "creatures/virus/VirusPS4.h"
#include "creatures/virus/snot/VirusSnot.h"
#include "creatures/virus/snot/VirusSnotZupletDetector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "level/LevelCommon.h"
#include "level/ZupletsLevel.h"
#include "level/virus_events/VirusEventLauncher.h"
#include "progression/PropItemsUnlockProbabilityChain.h"
#include "traps/blocks/TrapBlockVertical.h"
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

// Searches the active scene anew on each call, so a result is never carried over from the level
// before.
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
        // The first enabled trap of a control sets its widget. For later ones emplace changes
        // nothing and returns the stored entry, so a trap is compared with the first of its
        // control.
        EXPECT_EQ(widgets.emplace(trap->_controlId, trap->_controlType).first->second, trap->_controlType)
            << Named(*trap) << " needs another widget than the rest of its control";
        EXPECT_THAT(trap->_controlType,
                    testing::Not(testing::AnyOf(WidgetType::SwipeDirection, WidgetType::Unassigned)))
            << Named(*trap);
    }
    using testing::Key;
    // The map is sorted by id, so this demands exactly controls 0 to 3: a gap fails, and so does a
    // fifth control.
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
    // Two cabins must share a control id: one alone or a third fails. A level without cabins
    // leaves the map empty and passes.
    EXPECT_THAT(cabins, testing::Each(testing::Pair(testing::_, 2)));
}

void ExpectFloorsThatCanBeLandedOn()
{
    for (const auto& collider : All<Collider>())
        if (collider->object().tag() == "Walkable")
            EXPECT_TRUE(collider->GetComponentInParents<Platform>()) << Named(*collider) << " has no Platform";
    const auto floors = LayerMask::Of({"Default", "TrapFloor"});
    for (const auto& wayPoint : All<WayPoint>()) {
        // The ray starts 0.1 above the way point so as not to begin inside the floor, and ends 0.2
        // below it. Hitting nothing is fine, as a way may cross a gap; only a floor with another
        // tag fails.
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
        // Only obstacles that belong to a trap need a body; plain scenery on the same layer is
        // skipped.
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
    // Ports of one trap may be close to each other, and so may traps of different types. Each pair
    // comes up in both orders, so one clash is reported twice.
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

/// The links that a Zuplet walks last on each way into an exit: back from the exit to the nearest trap or fork.
std::vector<WaySegment> LastStretches()
{
    // Walks the links outwards from all exits at once. The set of seen points keeps a loop from
    // running for ever, and gives each point at most one stretch, from the link that reached it
    // first.
    std::vector<WaySegment> stretches;
    std::set<const WayPoint*> seen;
    std::vector<Ref<WayPoint>> ahead;
    for (const auto& exit : All<TubeExit>()) {
        ahead.push_back(exit->exitWP);
        seen.insert(exit->exitWP.get());
    }
    while (!ahead.empty()) {
        const auto wayPoint = ahead.back();
        ahead.pop_back();
        for (const Ref<WayPoint>& next : wayPoint->_linkedWayPoints) {
            if (!PathManager::IsWalkableBy(*next, WayPoint::WalkableBy::Zuplet) || !seen.insert(next.get()).second)
                continue;
            // The stretch is kept before the test for a trap or fork, so the link that touches one
            // still counts but nothing beyond it does. With exit, A and fork B in a row, the
            // result is exit to A and A to B.
            stretches.push_back({wayPoint, next});
            // A point in the middle of a way has two links, one back and one onward; a third makes
            // it a fork.
            if (!next->GetComponentInParents<Trap>() && next->_linkedWayPoints.size() <= 2)
                ahead.push_back(next);
        }
    }
    return stretches;
}

/// Where a virus may walk: the links that it can reach from the one that it starts on. A trap is where a level
/// shuts a virus in or lets it out, so what lies beyond is up to the players.
std::vector<WaySegment> Patrol(const VirusPS4& virus)
{
    constexpr float kJoin = 1;
    std::vector<WaySegment> patrol;
    std::set<const WayPoint*> seen;
    std::vector<Ref<WayPoint>> ahead;
    const auto walkable = [](const WayPoint& wayPoint) {
        return PathManager::IsWalkableBy(wayPoint, WayPoint::WalkableBy::Virus);
    };
    const auto start =
        All<PathManager>().front()->GetNearestWaySegmentAndPoint(virus.position(), WayPoint::WalkableBy::Virus);
    // A virus more than 1 away from any way it could walk gets an empty patrol, which adds no
    // hazard.
    if (!start.segment || Distance(start.point, virus.position()) > kJoin)
        return patrol;
    for (const auto& end : {start.segment.wp1, start.segment.wp2}) {
        ahead.push_back(end);
        seen.insert(end.get());
    }
    while (!ahead.empty()) {
        const auto wayPoint = ahead.back();
        ahead.pop_back();
        for (const Ref<WayPoint>& next : wayPoint->_linkedWayPoints) {
            if (!walkable(*next))
                continue;
            // Recorded before the test for seen points, unlike in LastStretches, so that a link
            // closing a loop is not lost. The price is that a link can appear twice, once from
            // each end.
            patrol.push_back({wayPoint, next});
            if (seen.insert(next.get()).second && !next->GetComponentInParents<Trap>())
                ahead.push_back(next);
        }
    }
    return patrol;
}

float DistanceBetween(const WaySegment& one, const WaySegment& other)
{
    // Samples 21 points along the first segment and takes the nearest point of the other for each.
    // On a link 10 long they lie 0.5 apart, so the result can be slightly more than the true
    // distance, never less.
    constexpr int kSamples = 20;
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i <= kSamples; ++i) {
        const Vec3 point = Lerp(one.wp1->position(), one.wp2->position(), float(i) / kSamples);
        nearest = std::min(nearest, Distance(point, other.NearestPoint(point)));
    }
    return nearest;
}

/// Whatever kills a Zuplet near the last stretch before an exit would cost it at the very end, with nothing left
/// to do about it. A tile away is as near as a player takes for "beside the path".
void ExpectNoHazardOnTheLastStretch(const std::string& level)
{
    constexpr float kTile = 1, kPressTravel = 2.5f;
    const auto stretches = LastStretches();
    // Without stretches the loop below would find nothing and pass. The assertion leaves only this
    // function, so the checks after it still run.
    ASSERT_FALSE(stretches.empty());
    std::set<std::string> hazards;
    for (const auto& stretch : stretches) {
        const Vec3 from = stretch.wp1->position(), to = stretch.wp2->position();
        const Vec3 along = ProjectOnPlane(to - from, Vec3::Up());
        // A vertical link has no direction in the plane to look along, so it keeps the identity
        // rotation.
        const Quat facing = along.length() > 0.01f ? Quat::LookRotation(along) : Quat::Identity();
        // From the floor up past a raised press, and a tile to either side and beyond either end.
        const Vec3 halfExtents{kTile, kPressTravel / 2 + kTile / 2, Distance(from, to) / 2 + kTile};
        // The half height is 1.75 and the centre is raised by 0.75, so around a level link the box
        // reaches from 1 below to 2.5 above. A link 4 long gets a box 6 long.
        const Vec3 centre = (from + to) / 2 + Vec3::Up() * (kPressTravel - kTile) / 2;
        // Triggers must be hit too, or volumes without a solid collider would go unnoticed.
        for (Collider* collider : Physics::OverlapBox(centre, halfExtents, facing, LayerMask::All(), Triggers::Hit)) {
            if (collider->GetComponent<DeathTrigger>())
                hazards.insert("the kill volume " + Named(*collider));
            if (collider->GetComponent<KillCubeTrap>())
                hazards.insert("the press " + Named(*collider->GetComponentInParents<Trap>()));
            // A snot only turns to look at whoever is in its wider sight; it spits as far as its range.
            const auto virus = collider->GetComponentInParents<VirusPS4>();
            const auto snot = collider->GetComponentInParents<VirusSnot>();
            if (virus && !(snot && collider->GetComponent<VirusSnotZupletDetector>() == snot->alertZupletDetector))
                hazards.insert("the virus " + Named(*virus));
        }
        // The box sees a virus only where it stands now; its patrol covers where it may walk
        // later.
        for (const auto& virus : All<VirusPS4>())
            for (const auto& leg : Patrol(*virus))
                if (DistanceBetween(leg, stretch) < kTile)
                    hazards.insert("the patrol of the virus " + Named(*virus));
    }
    EXPECT_THAT(hazards, IsEmpty()) << level << " has a hazard on the last stretch before its exit";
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
    // The two kinds are added up, so any mix that makes three will do.
    EXPECT_EQ(Scenes::FindAll<Seed>().size() + Scenes::FindAll<SP_Seed>().size(), 3u);
    for (const auto& powerUp : All<PowerUp>())
        EXPECT_TRUE(powerUp->GetComponentInParents<ItemActivationBase>()) << Named(*powerUp) << " has no activation";
    const auto& chain = LevelCommon::propItemsProbChain()->Chain;
    // The set drops repeats: the chain may be longer, but must hold exactly three different
    // values.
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
            // Coming from a point to the west, a walker faces east here, the reverse of the
            // direction back.
            const Vec3 ahead = -towards(from);
            // A link less than 45 degrees off counts as going straight on, so no turn is needed.
            // The link walked in on lies at 180 degrees and cannot match.
            const bool goesOn =
                std::ranges::any_of(links, [&](const auto& to) { return Angle(towards(to), ahead) < 45; });
            // A dead end has a single link and is no corner, so a wall may stand right behind it.
            if (links.size() < 2 || goesOn)
                continue;
            const auto wall = Physics::CastRay(corner->position() + Vec3::Up() * 0.5f, ahead, kReach, walls);
            // The message is built only on failure, so the hit is read only when there is one.
            EXPECT_FALSE(wall) << Named(*wall->collider) << " is too close beyond " << Named(*corner);
        }
    }
}

TEST_P(ShippedLevel, KeepsTheLevelRules)
{
    TestParty party(Players{4});
    party.StartLevel(GetParam());
    // Failed expectations do not stop the test, so one run reports all broken rules of a level.
    ExpectFourControlsThatAWebPhoneCanWork();
    ExpectCabinsInPairs();
    ExpectFloorsThatCanBeLandedOn();
    ExpectWaysLinkedBothWays();
    ExpectRoomBeyondCorners();
    ExpectWallsThatBurstProjectiles();
    ExpectTrapsApart();
    ExpectNoHazardOnTheLastStretch(GetParam());
    ExpectAWayInAndOut();
    ExpectItemsThatCanBeCaught();
    ExpectAClockOfTwoAndAHalfMinutesAtMost();
}

}  // namespace
