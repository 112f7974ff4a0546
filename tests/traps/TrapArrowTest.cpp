/*
 * Sends Zuplets through a junction whose arrow picks the branch they take, and checks the way they
 * go, the arrow's current branch and the turn of its pointer. Taps come from the phone that holds
 * the trap, and each test steps the level until the effect shows. The pointer's model faces
 * backwards, so the direction it shows is its negated forward.
 */
#include "traps/flow/TrapArrow.h"

#include "TrapLane.h"
#include "creatures/paths/WayPoint.h"
#include "creatures/states/Idling.h"
#include "support/Screenshot.h"

namespace {

/// The arrow starts on a siding, and has nothing on its right.
constexpr auto kJunction = "- {use: traps/arrow, with: {branches: [Left, Right, Out]}}\n"
                           "- {Walkway: {points: [Arrow/Left, [0, 0, 3]]}}";

}  // namespace

TEST(TrapArrow, SendsWalkersDownTheBranchThatItPointsAt)
{
    // Left leads to the siding at z = 3, so a walker past z = 1.2 has taken it and can't reach the
    // exit until a tap chooses Out.
    TrapLane lane(kJunction, {.gap = 1});
    ASSERT_TRUE(lane.RunUntil([&] { return lane.walker().position().z > 1.2f; }));
    EXPECT_TRUE(IsNear(-lane.Object("Pointer").forward(), Vec3::Forward()));
    Screenshot().Save("arrow");
    EXPECT_FALSE(lane.RunUntilRescued());

    lane.HolderOf("Arrow").Tap();
    EXPECT_TRUE(lane.RunUntilRescued());
    EXPECT_TRUE(IsNear(-lane.Object("Pointer").forward(), Vec3::Right()));
}

TEST(TrapArrow, CyclesThroughTheBranchesThatLeadSomewhere)
{
    // Right has no walkway, so a tap goes from Left straight to Out. Stranded has no walkway on
    // any side: it has no active branch and logs that once.
    TrapLane lane(std::string(kJunction) + "\n- {use: traps/arrow, name: Stranded, at: [4, 0, 4]}", {.gap = 1});
    for (const char* branch : {"Left", "Out", "Left"}) {
        EXPECT_EQ(lane.Get<TrapArrow>("Arrow").activeConnectedWaypoint->name(), branch);
        lane.HolderOf("Arrow").Tap();
        lane.RunFrames(3);
    }
    EXPECT_FALSE(lane.Get<TrapArrow>("Stranded").activeConnectedWaypoint);
    EXPECT_EQ(lane.CountLogged("leads anywhere"), 1);
}

TEST(TrapArrow, HoldsTheSecondOfTwoThatArriveTogether)
{
    TrapLane lane("- {use: traps/arrow}\n- {Walkway: {points: [Arrow/Left, [0, 0, 3]]}}",
                  {.gap = 1, .spawnTime = 1.5f});
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(-0.3f)));
    ZupletPS4& second = *lane.Walkers().at(1);
    // Set on the siding facing the junction, the second arrives just as the first crosses it.
    lane.Place(second, {0, 0, 0.85f}, -Vec3::Forward());

    ASSERT_TRUE(lane.RunUntil([&] { return second.states->IsInState<Idling>(); }, 0.4s));
    EXPECT_FALSE(lane.WalkerIs<Idling>()());
    // The hold lasts between 0.7 and 0.8 s, counted from when the second is first seen idling.
    lane.RunFor(0.7s);
    EXPECT_TRUE(second.states->IsInState<Idling>());
    lane.RunFor(0.1s);
    EXPECT_FALSE(second.states->IsInState<Idling>());
    EXPECT_TRUE(lane.RunUntil([&] { return lane.Rescued() == 4; }, 60s));
}

// The pointer is turned again only when something that its turn comes from has changed: the junction itself, or the
// pointer turned by anything else.
TEST(TrapArrow, PointsItsBranchAgainOnceAnythingThatItsTurnComesFromChanges)
{
    TrapLane lane(kJunction, {.gap = 1});
    SceneObject& pointer = lane.Object("Pointer");
    const auto pointsAt = [&](Vec3 branch) { return IsNear(-pointer.forward(), branch, 1e-4f); };
    lane.RunFrames(2);
    ASSERT_TRUE(pointsAt(Vec3::Forward()));

    pointer.SetLocalRotation(Quat::Euler({0, 30, 0}));
    lane.RunFrames(1);
    EXPECT_TRUE(pointsAt(Vec3::Forward()));

    lane.Object("Arrow").SetLocalRotation(Quat::Euler({0, 90, 0}));
    lane.RunFrames(1);
    EXPECT_TRUE(pointsAt(Quat::Euler({0, 90, 0}) * Vec3::Forward()));

    // The branch now lies diagonally from the junction, and the junction's own quarter turn still
    // applies on top.
    lane.Object("Arrow/Left").SetLocalPosition({0.5f, 0, 0.5f});
    lane.RunFrames(1);
    EXPECT_TRUE(pointsAt(Quat::Euler({0, 90, 0}) * Vec3{1, 0, 1}.normalized()));
}
