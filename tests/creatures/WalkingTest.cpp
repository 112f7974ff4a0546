/*
 * Puts creatures into small worlds written as YAML and checks where they walk, when they turn and
 * what the path classes report. The tests build a world, advance simulated frames, then compare
 * positions, headings or states; the PathManager tests query the waypoint network directly,
 * without creatures. Each world is local to a test or to one pass of a loop, so cases share no
 * creatures. Many expected positions rest on a walking speed of about 1.4 units a second.
 */
#include "creatures/states/Walking.h"
#include "creatures/paths/PathManager.h"
#include "creatures/paths/PathMapper.h"
#include "creatures/paths/SpringWayPoint.h"
#include "creatures/states/Dancing.h"
#include "creatures/states/Falling.h"
#include "creatures/states/Idling.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "traps/CharacterList.h"
#include "traps/Trap.h"

#include "Yard.h"

namespace {

constexpr const char* kLane = "- Walkway: {points: [[-10, 0, 0], [10, 0, 0]]}\n";

// A box one unit wide centred on that x, so Wall(3) has its near face at 2.5. Doubled braces come
// out of fmt::format as single ones.
std::string Wall(float x)
{
    return fmt::format("- {{name: Wall, at: [{}, 0.5, 0], layer: Obstacle, BoxCollider: {{}}}}\n", x);
}

/// How often a walker reverses along x over that time.
int CountReversals(Yard& yard, const ZupletPS4& zuplet, Duration time, double frame = TestWorld::kFrame)
{
    int reversals = 0;
    float heading = Sign(zuplet.pathFinder()->currDir().x);
    for (double t = 0; t < time.count(); t += frame) {
        yard.RunFrame(frame);
        // exchange stores the new heading and hands back the old one, so a change of sign adds 1.
        // Headings are sampled once a frame: turning twice within one frame goes uncounted.
        reversals +=
            std::exchange(heading, Sign(zuplet.pathFinder()->currDir().x)) != Sign(zuplet.pathFinder()->currDir().x);
    }
    return reversals;
}

}  // namespace

TEST(Walking, TakesTheStraightestBranchAndTheRightHandOneOnATie)
{
    // The walker comes along +x, so its right hand is -z. Rows two and three hold the same tie
    // with the points in opposite order, so the order of listing must not decide. In the last two,
    // the preferred branch is switched off or only for viruses, which leaves +z.
    const std::pair<const char*, Vec3> cases[] = {
        {"[[[0, 0, 0], [0, 0, -4]], [[0, 0, 0], [4, 0, 0]], [[0, 0, 0], [0, 0, 4]]]", {2, 0, 0}},
        {"[[[0, 0, 4], [0, 0, -4]]]", {0, 0, -2}},
        {"[[[0, 0, -4], [0, 0, 4]]]", {0, 0, -2}},
        {"[[[0, 0, 4], [0, 0, 0], {at: [0, 0, -4], WayPoint: {_active: false}}]]", {0, 0, 2}},
        {"[[[0, 0, 4], [0, 0, 0], {at: [4, 0, 0], WayPoint: {_walkableBy: Virus}}]]", {0, 0, 2}},
    };
    for (const auto& [branches, expected] : cases) {
        Yard yard(fmt::format("- Walkway: {{points: [[-4, 0, 0], [0, 0, 0]], branches: {}}}", branches));
        const ZupletPS4& zuplet = yard.Walker({-1, 0, 0});
        // Time for about 3 units: 1 to the junction and 2 into the chosen branch.
        yard.RunFor(2.15s);
        EXPECT_TRUE(IsNear(zuplet.position(), expected, 0.15f)) << branches;
    }
}

TEST(Walking, KeepsToTheSurfaceOfARampBothWays)
{
    Yard yard("- Walkway: {points: [[-2, 0, 0], [0, 0, 0], [5, 2, 0], [7, 2, 0]]}");
    const ZupletPS4& zuplet = yard.Walker({-1, 0, 0});
    float highest = 0;
    EXPECT_TRUE(yard.RunUntil([&] {
        const Vec3 feet = zuplet.position();
        highest = std::max(highest, feet.y);
        // The level floors reach 0.5 past the ramp's two points, so the slope rises from x = 0.5
        // to x = 4.5, one in two: at x = 2.5 the feet belong at 1.
        EXPECT_NEAR(feet.y, Clamp((feet.x - 0.5f) / 2, 0, 2), 0.12f);
        // A failed check or leaving Walking also ends the run, so the checks on height and x
        // afterwards are what prove the climb and the return.
        return testing::Test::HasFailure() || !zuplet.states->IsInState<Walking>() || feet.x < -1.5f;
    }));
    EXPECT_NEAR(highest, 2, 0.05f);
    EXPECT_LT(zuplet.position().x, -1.5f);
}

TEST(Walking, TurnsRoundAtAWallOrTheEndOfItsWalkwayWithItsAnimation)
{
    // A wall turns it 1 short of its face, less a frame's walk; the end of the way turns it on its last waypoint.
    const std::pair<std::string, float> cases[] = {{kLane + Wall(3), 1.5f}, {kLane, 10}};
    for (const auto& [world, turn] : cases) {
        SCOPED_TRACE(world);
        Yard yard(world);
        const ZupletPS4& zuplet = yard.Walker({turn - 1.5f, 0, 0});
        ASSERT_TRUE(yard.RunUntil([&] { return IsPlaying(zuplet, "Turn180"); }));
        EXPECT_NEAR(zuplet.position().x, turn, 0.1f);

        ASSERT_TRUE(yard.RunUntil([&] { return !zuplet.pathFinder()->turning; }, 1s));
        EXPECT_TRUE(IsNear(zuplet.object().forward(), -Vec3::Right(), 0.05f));
        yard.RunFor(1s);
        EXPECT_NEAR(zuplet.position().x, turn - 1.5f, 0.15f);
    }
}

TEST(Walking, TwoWhoMeetTurnBackOnceWhateverTheFrameRate)
{
    // At 25 frames a second every frame has two physics steps.
    for (const double frame : {1.0 / 60, 1.0 / 25}) {
        Yard yard(kLane);
        // Placed without waiting: the frames that Walker() runs below let both settle, so they
        // approach each other from either side of the origin.
        const ZupletPS4& right = yard.Place({2, 0, 0}, -Vec3::Right());
        const ZupletPS4& left = yard.Walker({-2, 0, 0});
        EXPECT_EQ(CountReversals(yard, left, 3s, frame), 1);
        EXPECT_LT(left.position().x, -3);
        EXPECT_GT(right.position().x, 3);
    }
}

TEST(Walking, WaitsWhileBoxedInAndGoesOnWhenFreed)
{
    // The inner faces are at 0.9 and -0.9, closer than the 1 unit at which a wall turns a walker,
    // so neither direction is open from the middle.
    Yard yard(kLane + Wall(1.4f) + Wall(-1.4f));
    const ZupletPS4& zuplet = yard.Walker({0, 0, 0});
    EXPECT_EQ(CountReversals(yard, zuplet, 3s), 0);
    EXPECT_TRUE(IsNear(zuplet.position(), {}, 0.05f));
    EXPECT_TRUE(IsPlaying(zuplet, "idle"));

    // Both boxes are called Wall and one goes; getting past x = 1.5 shows that it was the one at
    // 1.4.
    yard.Object("Wall").SetActive(false);
    yard.RunFor(1.5s);
    EXPECT_GT(zuplet.position().x, 1.5f);
}

TEST(Walking, ATrapThatRefusesSendsBackWhoeverComesButNotWhoeverLeaves)
{
    // Ask is a child at -1 of a cabin at 1, which puts it at the origin. The first walker meets it
    // from outside; the second starts on the cabin's side and crosses it.
    Yard yard(R"(
- {name: Cabin, at: [1, 0, 0], Trap: {}, children: [{name: Ask, at: [-1, 0, 0], WayPoint: {_type: OccupyAsk}}]}
- Walkway: {points: [[-10, 0, 0], Ask, [10, 0, 0]]})");
    ZupletPS4& zuplet = yard.Walker({-1, 0, 0});
    EXPECT_EQ(CountReversals(yard, zuplet, 3s), 1);
    EXPECT_LT(zuplet.position().x, -3);

    const ZupletPS4& leaving = yard.Walker({1, 0, 0}, -Vec3::Right());
    EXPECT_EQ(CountReversals(yard, leaving, 2s), 0);
    EXPECT_LT(leaving.position().x, -1.5f);
}

TEST(Walking, ASpringIsReservedOnlyWhileItsHolderHeadsForIt)
{
    // Each entry breaks off the approach differently: turning back, jumping, being crushed, being
    // switched off. All of them have to release the spring.
    const std::function<void(ZupletPS4&)> waysToGiveUp[] = {
        [](ZupletPS4& zuplet) { zuplet.pathFinder()->BackToSrcWayPoint(); },
        [](ZupletPS4& zuplet) {
            zuplet.currentState().jump({0, 5, 0});
        },
        [](ZupletPS4& zuplet) { zuplet.OnCrushed(1); },
        [](ZupletPS4& zuplet) { zuplet.object().SetActive(false); },
    };
    for (const auto& giveUp : waysToGiveUp) {
        Yard yard(
            "- {name: Spring, SpringWayPoint: {_type: Spring}}\n- Walkway: {points: [[-9, 0, 0], Spring, [9, 0, 0]]}");
        const SpringWayPoint& spring = yard.Get<SpringWayPoint>();
        ZupletPS4& holder = yard.Walker({-5, 0, 0});
        EXPECT_TRUE(spring.isActive(holder));
        // nullptr asks on behalf of no particular creature: false while the holder has the spring,
        // true once it is free.
        EXPECT_FALSE(spring.isActive(nullptr));
        giveUp(holder);
        EXPECT_TRUE(spring.isActive(nullptr));
    }
}

TEST(Walking, FloorThatIsNoPlatformEndsTheRide)
{
    Yard yard(R"(
- {name: Belt, at: [0, -0.5, 0], tag: Walkable, BoxCollider: {size: [2, 1, 1]}, Trap: {_type: ConveyorBelt}}
- {at: [5, -0.5, 0], tag: Walkable, BoxCollider: {size: [2, 1, 1]}})");
    // This floor has the tag but no Trap. Its top is at y = 0 like the belt's, so SetPosition can
    // move the creature between the two at the same height.
    ZupletPS4& zuplet = yard.Place({5, 0, 0});
    ASSERT_TRUE(yard.RunUntilIn<Walking>(zuplet));
    zuplet.object().SetPosition({});
    ASSERT_TRUE(yard.RunUntilIn<Dancing>(zuplet));
    EXPECT_EQ(yard.Get<Trap>()._numZuplets, 1);

    // Standing on other floor has to clear the platform and lower the belt's count as well, or the
    // belt would go on counting someone who has left.
    zuplet.object().SetPosition({5, 0, 0});
    yard.RunFrames(3);
    EXPECT_FALSE(zuplet._currPlatform);
    EXPECT_EQ(yard.Get<Trap>()._numZuplets, 0);
}

TEST(PathMapper, MeasuresAlongTheWayAndCountsTheDeadEndBehind)
{
    Yard yard("- Walkway: {points: [[0, 0, 0], [4, 0, 0], [4, 0, 9]]}");
    ZupletPS4& ahead = yard.Place({4, 0, 2}, Vec3::Forward());
    ZupletPS4& behind = yard.Walker({1, 0, 0});
    PathMapper& traffic = yard.Get<PathMapper>();
    const auto map = traffic.GetMap(behind.object());
    // 3 units to the corner and 2 round it; the straight line would be about 3.6. Both walk on
    // while Walker() waits, so the gap stays much the same.
    EXPECT_NEAR(map->distFront, 5, 0.1f);
    EXPECT_EQ(map->obstacleFront, &ahead.object());
    EXPECT_NEAR(map->distBack, behind.position().x, 0.05f);

    // Whoever has left the map is in nobody's way, and sees nobody.
    traffic.UnregisterZuplet(behind);
    EXPECT_FALSE(behind.isSomethingBackPath());
    EXPECT_FALSE(traffic.GetMap(behind.object()));
}

TEST(PathMapper, SkipsACreatureThatHasNoActiveSegment)
{
    Yard yard(kLane);
    ZupletPS4& standing = yard.Place({4, 0, 0});
    const ZupletPS4& walker = yard.Walker({});
    standing.currentState().idle();
    yard.RunFrames(2);
    const auto map = yard.Get<PathMapper>().GetMap(walker.object());
    ASSERT_EQ(map->obstacleFront, &standing.object());

    // Switching off the waypoint it came from leaves the walker without an active segment. The map
    // fetched earlier is read again without a new GetMap, so the mapper has to update it in place.
    walker.pathFinder()->srcWayPoint()->SetEnabled(false);
    yard.RunFrames(2);
    EXPECT_FALSE(map->obstacleFront);
}

TEST(PathMapper, MeasuresTheWayToAnotherCreatureAgainOnceTheLinksChange)
{
    // From B the way to C goes round by the far side, until the two are linked.
    Yard yard(R"(
- {name: B, at: [4, 0, 0], WayPoint: {}}
- {name: C, at: [8, 0, 0], WayPoint: {}}
- Walkway: {points: [[0, 0, 0], B]}
- Walkway: {points: [B, [4, 0, 20], [8, 0, 20], C]}
- Walkway: {points: [C, [12, 0, 0]]})");
    // From x = 1 to x = 10 the way is first 3 + 20 + 4 + 20 + 2 = 49, and once linked 3 + 4 + 2 =
    // 9. The bounds of 40 and 12 leave room for steps taken while settling.
    ZupletPS4& standing = yard.Place({10, 0, 0});
    const ZupletPS4& walker = yard.Walker({1, 0, 0});
    standing.currentState().idle();
    yard.RunFrames(2);
    const auto map = yard.Get<PathMapper>().GetMap(walker.object());
    ASSERT_EQ(map->obstacleFront, &standing.object());
    EXPECT_GT(map->distFront, 40);

    WayPoint& b = yard.Get<WayPoint>("B");
    WayPoint& c = yard.Get<WayPoint>("C");
    b.LinkTo(&c);
    c.LinkTo(&b);
    yard.RunFrames(1);
    EXPECT_EQ(map->obstacleFront, &standing.object());
    EXPECT_LT(map->distFront, 12);
}

TEST(PathManager, FindsTheRouteWithFewestLinksAndRespectsOneWayLinks)
{
    Yard yard(R"(
- {name: A, at: [0, 0, 0], WayPoint: {_linkedWayPoints: [B, D]}}
- {name: B, at: [1, 0, 0], WayPoint: {_linkedWayPoints: [A, C]}}
- {name: C, at: [2, 0, 0], WayPoint: {_linkedWayPoints: [B, E]}}
- {name: D, at: [0, 0, 9], WayPoint: {_linkedWayPoints: [A, E]}}
- {name: E, at: [2, 0, 1], WayPoint: {_linkedWayPoints: [F, C]}}
- {name: F, at: [3, 0, 1], WayPoint: {}})");
    const auto route = [&](const char* from, const char* to) {
        std::string names;
        for (const auto& step : yard.Get<PathManager>().GetWay(yard.Get<WayPoint>(from), yard.Get<WayPoint>(to)))
            names += step->name();
        return names;
    };
    // ADEF has three links and beats ABCEF with four, though it is far longer in units. D links to
    // E but not back, hence the detour over C, B and A.
    EXPECT_EQ(route("A", "F"), "ADEF");
    EXPECT_EQ(route("E", "D"), "ECBAD");
    EXPECT_EQ(route("A", "A"), "A");
    // F links to nobody, so the way is empty, unlike the way from A to itself, which holds A.
    EXPECT_EQ(route("F", "A"), "");
    // Pairs linked both ways count once: AB, AD, BC, CE, DE, EF.
    EXPECT_EQ(yard.Get<PathManager>().segments().size(), 6u);
}

TEST(PathManager, FindsTheNearestSegmentWhereItsWaypointsAreNow)
{
    Yard yard(R"(
- {name: A, at: [0, 0, 0], WayPoint: {_linkedWayPoints: [B]}}
- {name: B, at: [4, 0, 0], WayPoint: {_linkedWayPoints: [A]}}
- {name: E, at: [0, 0, 3], WayPoint: {_linkedWayPoints: [F], _active: false}}
- {name: F, at: [4, 0, 3], WayPoint: {_linkedWayPoints: [E]}}
- name: Lift
  at: [0, 0, 10]
  children:
  - {name: C, WayPoint: {_linkedWayPoints: [D]}}
  - {name: D, at: [4, 0, 0], WayPoint: {_linkedWayPoints: [C]}})");
    const PathManager& network = yard.Get<PathManager>();
    const auto nearest = [&](Vec3 from) {
        return network.GetNearestWaySegmentAndPoint(from, WayPoint::WalkableBy::All).point;
    };
    // Nearer the switched-off segment than any other, off the ends, and on the far side of the network.
    const std::pair<Vec3, Vec3> before[] = {
        {{2, 0, 2.9f}, {2, 0, 0}}, {{2, 0, 9}, {2, 0, 10}}, {{6, 0, 5.2f}, {4, 0, 10}}, {{-3, 1, 0}, {0, 0, 0}}};
    for (const auto& [from, expected] : before)
        EXPECT_TRUE(IsNear(nearest(from), expected, 1e-4f)) << ToString(from);

    // Moving the parent moves C and D with it, and no frame runs before the queries. An answer
    // still at z = 10 would come from stale positions.
    yard.Object("Lift").SetPosition({0, 0, 2});
    const std::pair<Vec3, Vec3> after[] = {
        {{2, 0, 1.4f}, {2, 0, 2}}, {{2, 0, 9}, {2, 0, 2}}, {{6, 0, 5.2f}, {4, 0, 2}}};
    for (const auto& [from, expected] : after)
        EXPECT_TRUE(IsNear(nearest(from), expected, 1e-4f)) << ToString(from);

    // Now only D moves: local z 6 on a lift at 2 gives z = 8. The point asked about lies past that
    // end of the segment, so the nearest point is D itself.
    yard.Object("Lift").child(1).SetLocalPosition({4, 0, 6});
    EXPECT_TRUE(IsNear(nearest({4, 0, 9}), {4, 0, 8}, 1e-4f));
}

TEST(PathManager, FollowsASegmentWhoseEndHasNotWokenYet)
{
    // D is switched off, so it hears nothing of its moves until it wakes.
    Yard yard(R"(
- {name: A, at: [0, 0, 0], WayPoint: {_linkedWayPoints: [B]}}
- {name: B, at: [4, 0, 0], WayPoint: {_linkedWayPoints: [A]}}
- {name: C, at: [0, 0, 6], WayPoint: {_linkedWayPoints: [D]}}
- {name: D, at: [4, 0, 6], active: false, WayPoint: {_linkedWayPoints: [C]}})");
    const PathManager& network = yard.Get<PathManager>();
    const auto nearest = [&] { return network.GetNearestWaySegmentAndPoint({2, 0, 5.5f}, WayPoint::WalkableBy::All); };
    EXPECT_TRUE(IsNear(nearest().point, {2, 0, 6}, 1e-4f));
    yard.RunFrame();
    EXPECT_TRUE(IsNear(nearest().point, {2, 0, 6}, 1e-4f));

    // With D at z = 10 the segment runs along z from C, so C itself becomes the nearest point.
    yard.Object("D").SetPosition({0, 0, 10});
    yard.RunFrame();
    EXPECT_TRUE(IsNear(nearest().point, {0, 0, 6}, 1e-4f));
    yard.Object("D").SetActive(true);
    yard.Object("D").SetPosition({4, 0, 6});
    yard.RunFrame();
    EXPECT_TRUE(IsNear(nearest().point, {2, 0, 6}, 1e-4f));
}

TEST(PathManager, StartingFromAnySegmentFindsTheSameNearest)
{
    // Two segments equally near, a switched-off one nearer still, and one that is only walkable by viruses.
    Yard yard(R"(
- {name: A, at: [0, 0, 0], WayPoint: {_linkedWayPoints: [B]}}
- {name: B, at: [4, 0, 0], WayPoint: {_linkedWayPoints: [A, C]}}
- {name: C, at: [4, 0, 4], WayPoint: {_linkedWayPoints: [B]}}
- {name: E, at: [0, 0, 2], WayPoint: {_linkedWayPoints: [F], _active: false}}
- {name: F, at: [3, 0, 2], WayPoint: {_linkedWayPoints: [E]}}
- {name: G, at: [8, 0, 0], WayPoint: {_linkedWayPoints: [H], _walkableBy: Virus}}
- {name: H, at: [8, 0, 4], WayPoint: {_linkedWayPoints: [G], _walkableBy: Virus}})");
    const PathManager& network = yard.Get<PathManager>();
    const std::size_t count = network.segments().size();
    // {2, 0, 2} is 2 away from both AB and BC and lies on EF, which is off. {4, 0, 0} is B, where
    // two segments meet, and {6, 0, 2} is midway between BC and GH.
    const Vec3 points[] = {{2, 0, 2}, {2, 0, 1.9f}, {6, 0, 2}, {9, 0, 2}, {-5, 3, -5}, {4, 0, 0}};
    for (const auto walker : {WayPoint::WalkableBy::Zuplet, WayPoint::WalkableBy::Virus, WayPoint::WalkableBy::All})
        for (const Vec3 from : points) {
            const auto plain = network.GetNearestWaySegmentAndPoint(from, walker);
            ASSERT_LT(plain.index, count) << ToString(from);
            EXPECT_TRUE(network.segments()[plain.index].EquivalentTo(plain.segment));
            // Each segment serves as the starting guess once, closed and distant ones included,
            // and the last pass gives none. Results are compared exactly, so a tie has to be
            // broken the same way from any start.
            for (std::size_t near = 0; near <= count; ++near) {
                const auto guessed =
                    network.GetNearestWaySegmentAndPoint(from, walker, near < count ? near : PathManager::kNoSegment);
                EXPECT_EQ(guessed.index, plain.index) << ToString(from) << " from segment " << near;
                EXPECT_EQ(guessed.point, plain.point) << ToString(from) << " from segment " << near;
            }
        }
}

TEST(PathManager, ReportsAndDropsBrokenLinks)
{
    // TestWorld rather than Yard, because Yard adds its pieces while it is being constructed and
    // the expected error has to be announced before that.
    TestWorld world;
    world.ExpectError("NO NULL WAYPOINTS ALLOWED");
    world.Add(R"(
- {name: A, WayPoint: {_linkedWayPoints: [B, ~, B]}}
- {name: B, at: [1, 0, 0], WayPoint: {_linkedWayPoints: [A]}}
- PathManager: {})");
    EXPECT_EQ(world.Get<WayPoint>("A")._linkedWayPoints.size(), 1u);
    EXPECT_EQ(world.CountLogged("Fixed 1 null links.") + world.CountLogged("Fixed 1 duplicated links."), 2);
}

class Crowd : public testing::TestWithParam<int> {};

TEST_P(Crowd, EightKeepWalkingALoopForTenMinutes)
{
    // Two rings with a shared side, ramps, and a dead end.
    Yard yard(R"(
- Walkway:
    points: [[0, 0, 0], [12, 0, 0], [12, 0, 2], [12, 1, 6], [12, 1, 8], [0, 1, 8], [0, 1, 6], [0, 0, 2], [0, 0, 0]]
    branches: [[[6, 0, 0], [6, 0, 2], [6, 1, 6], [6, 1, 8]], [[12, 0, 0], [16, 0, 0]]])",
              static_cast<std::uint64_t>(GetParam()));

    struct Watched {
        ZupletPS4& zuplet;
        Vec3 lastMilestone = {};
        double milestoneTime = 0;
        Vec3 heading = {};
        std::deque<double> reversals = {};
    };
    std::vector<Watched> crowd;
    for (int i = 0; i < 8; ++i) {
        // Four start on the lower side and four on the upper. For i = 6 that is x from 7 to 7.9 at
        // y = 1, z = 8; neighbours are at least 2.1 apart.
        const Vec3 place{1 + float(i % 4) * 3 + Random::Range(0.0f, 0.9f), i < 4 ? 0.0f : 1.0f, i < 4 ? 0.0f : 8.0f};
        crowd.push_back({yard.Place(place, Vec3::Right() * Sign(Random::Range(-1.0f, 1.0f)))});
    }
    yard.RunFor(2s);

    while (Time::now() < 600) {
        yard.RunFrame(GetParam() == 1 ? TestWorld::kFrame : 1.0 / 30);
        for (Watched& watched : crowd) {
            const Vec3 feet = watched.zuplet.position();
            ASSERT_TRUE(watched.zuplet.states->IsInState<Walking>()) << "fell at " << ToString(feet);
            ASSERT_GT(feet.y, -0.05f);

            // Progress is distance from a fixed spot, not distance walked, so pacing to and fro
            // within 1 unit still runs into the 15 seconds.
            if (Distance(feet, watched.lastMilestone) > 1) {
                watched.lastMilestone = feet;
                watched.milestoneTime = Time::now();
            }
            ASSERT_LT(Time::now() - watched.milestoneTime, 15) << "stuck at " << ToString(feet);

            const Vec3 heading = watched.zuplet.pathFinder()->currDir();
            // For unit directions this means a turn of more than 120 degrees, so right-angled
            // corners do not count. The first pass compares with a zero heading, whose product is
            // 0, and adds nothing.
            if (Dot(std::exchange(watched.heading, heading), heading) < -0.5f)
                watched.reversals.push_back(Time::now());
            while (!watched.reversals.empty() && watched.reversals.front() < Time::now() - 1)
                watched.reversals.pop_front();
            ASSERT_LE(watched.reversals.size(), 4u) << "jitters at " << ToString(feet) << " after " << Time::now();
        }
    }
}

// Range leaves out its end, so the seeds are 1, 2 and 3; only seed 1 runs at the usual frame
// length.
INSTANTIATE_TEST_SUITE_P(Seeds, Crowd, testing::Range(1, 4));

TEST(CharacterList, AsksTheBodyThatACreatureHasNow)
{
    Yard yard(kLane);
    ZupletPS4& walker = yard.Walker({-1, 0, 0});
    EXPECT_TRUE(CharacterList::IsPresent(walker));
    Ref<Collider> body = walker.GetComponent<Collider>();
    body->SetEnabled(false);
    EXPECT_FALSE(CharacterList::IsPresent(walker));

    // A body that comes after the first one has gone stands for the creature.
    DestroyNow(Ref<Component>(body));
    // With no body at all the creature counts as absent.
    EXPECT_FALSE(CharacterList::IsPresent(walker));
    Ref<CapsuleCollider> fresh = walker.object().AddComponent<CapsuleCollider>();
    yard.RunFrame();
    EXPECT_TRUE(CharacterList::IsPresent(walker));
    fresh->SetEnabled(false);
    EXPECT_FALSE(CharacterList::IsPresent(walker));
}
