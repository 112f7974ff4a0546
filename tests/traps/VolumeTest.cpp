/*
 * Sends creatures down a lane built from a few lines of content and checks what the volumes they
 * meet do to them. A test hands its volumes as text to a TrapLane, runs the lane until a condition
 * holds or for a set time, and then looks at the walker, at counts or at the log. Conditions that
 * later checks rest on are asserted, so a lane that does not get there ends the test at once.
 */
#include "TrapLane.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Dancing.h"
#include "creatures/states/Dying.h"
#include "creatures/states/Idling.h"
#include "creatures/states/Jumping.h"
#include "creatures/states/Walking.h"
#include "creatures/virus/VirusPS4.h"
#include "level/camera/RailCamera.h"
#include "traps/flow/TrapConveyorBelt.h"
#include "traps/volumes/JumpBlock.h"
#include "traps/volumes/TubeStart.h"

#include <fmt/core.h>

namespace {

// Doubled braces come out as single ones. No line break follows, so a caller that joins more
// content adds its own.
std::string Command(std::string_view action)
{
    return fmt::format("- {{use: traps/volumes/command, with: {{action: {}}}}}", action);
}

}  // namespace

TEST(DeathTrigger, KillsInEveryModeAndTheCameraLetsGoOnlyWhenItShould)
{
    for (const std::string_view mode : {"Explosive", "Crush", "Falling", "Drawn"}) {
        for (const bool unfollow : {false, true}) {
            SCOPED_TRACE(mode);
            TrapLane lane(fmt::format("- {{use: traps/volumes/kill, at: [-3, 0, 0], with: {{size: 1, mode: {}}}, "
                                      "DeathTrigger: {{cameraUnfollow: {}}}}}",
                                      mode, unfollow));
            ASSERT_TRUE(lane.RunUntil(lane.WalkerIs<Dying>()));
            // A walker already counted as dead is not asked about. Falling lets go whatever the
            // flag says, while Crush with cameraUnfollow false must still be followed.
            if (lane.Dead() == 0)
                EXPECT_EQ(lane.Get<RailCamera>().IsFollowing(lane.walker().object()), !unfollow && mode != "Falling");
            EXPECT_TRUE(lane.RunUntilDead());
        }
    }
}

TEST(TubeStart, HoldsBackTheNextZupletUntilItsMouthIsClear)
{
    TrapLane lane("- {use: traps/volumes/command, at: [-5.5, 0, 0], with: {action: Stop}}", {.spawnTime = 2});
    lane.RunFor(8s);
    EXPECT_EQ(lane.Walkers().size(), 1u);

    // As a virus does when it dies: no exit from the volume, and no word of a dead Zuplet.
    lane.walker().OnGoingToBeRemoved(true, false, false);
    lane.RunFor(0.2s);
    // Two tenths of a second is far less than the spawn time of 2 s, so the next one must have
    // been due already and waiting for the mouth alone.
    EXPECT_EQ(lane.Walkers().size(), 2u);
}

TEST(TubeStart, SpawnsAgainOnceTheVirusAtItsMouthIsDead)
{
    TrapLane lane("- {use: viruses/snot, at: [0, 0, 3]}\n- {Walkway: {points: [[0, 0, 3], [1, 0, 3]]}}",
                  {.spawnTime = 4});
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(-3)));
    VirusPS4& virus = lane.Get<VirusPS4>();
    lane.Place(virus, {-6, 0, 0}, Vec3::Forward());
    lane.RunFor(3s);
    EXPECT_EQ(lane.Walkers().size(), 1u);
    virus.OnCrushed(0);
    // One second is less than the spawn time of 4 s: a count begun afresh at the death would come
    // too late.
    EXPECT_TRUE(lane.RunUntil([&] { return lane.Walkers().size() == 2; }, 1s));
}

TEST(Volumes, WithoutAPlaceToSendAWalkerSaySoAndLetItBy)
{
    TrapLane lane("- {use: traps/jump_block, at: [-3, 0, 0], JumpBlock: {landingPoint: null}}\n"
                  "- {use: traps/volumes/landing, with: {center: 0}, LandingBlock: {landingPoint: null}}\n"
                  "- {use: traps/volumes/command, at: [3, 0, 0], with: {action: Jump}, ZupletTrigger: {target: null}}");
    EXPECT_TRUE(lane.RunUntilRescued());
    // One message from each of the three volumes; one that repeated its own would push the count
    // past 3.
    EXPECT_EQ(lane.CountLogged(": there is no "), 3);
}

TEST(ZupletTrigger, AHaltOrADanceLastsUntilAMoveCommand)
{
    for (const bool dances : {false, true}) {
        TrapLane lane(Command(dances ? "Dance" : "Stop") + "\n- {use: traps/volumes/command, name: Go, active: false}");
        ASSERT_TRUE(lane.RunUntil(dances ? lane.WalkerIs<Dancing>() : lane.WalkerIs<Idling>()));
        lane.RunFor(3s);
        EXPECT_NEAR(lane.walker().position().x, -0.3f, 0.3f);
        // Go lies in the same place as the first volume, so it has to act on a walker that already
        // stands there.
        lane.Object("Go").SetActive(true);
        EXPECT_TRUE(lane.RunUntilRescued());
    }
}

TEST(ZupletTrigger, TurnsThrowsMovesOrKills)
{
    // Places 1 s after x = -0.4. They lie at least 1.3 apart, more than twice the tolerance of
    // 0.45, so one action's effect cannot pass for another's.
    const std::pair<std::string_view, float> placesASecondLater[] = {
        {"TurnAround", -1.7f}, {"Jump", 3}, {"Teleport", 4.3f}};
    for (const auto& [action, x] : placesASecondLater) {
        TrapLane lane(Command(action));
        ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(-0.4f)));
        lane.RunFor(1s);
        EXPECT_NEAR(lane.walker().position().x, x, 0.45f) << action;
    }
    TrapLane lane(Command("Die"));
    EXPECT_TRUE(lane.RunUntilDead());
}

TEST(JumpBlock, CarriesAWalkerOverAGapButIgnoresOneHeadingElsewhere)
{
    TrapLane lane("- {use: traps/jump_block, name: Askew, at: [-3.5, 0, 0], with: {landing: [2, 0, 2]}}\n"
                  "- {use: traps/jump_block, at: [-1.5, 0, 0], with: {landing: [3.5, 0, 0]}, JumpBlock: "
                  "{_inactiveWhileJump: true}}",
                  {.gap = 2});
    int jumps = 0;
    lane.Get<JumpBlock>("JumpBlock").onZupletJumpEvent.Subscribe([&] { ++jumps; });
    ASSERT_TRUE(lane.RunUntil(lane.WalkerIs<Jumping>()));
    lane.RunFor(1s);

    // The landing is given relative to the block: -1.5 + 3.5 = 2. Thrown by Askew, the walker
    // would come down near x = -1.5, z = 2.
    EXPECT_TRUE(IsNear(lane.walker().position(), {2, 0, 0}, 0.35f));
    EXPECT_EQ(jumps, 1);
    EXPECT_FALSE(lane.Get<JumpBlock>("JumpBlock").enabled());
    EXPECT_TRUE(lane.RunUntilRescued());
}

TEST(JumpBlock, RemembersWhoIsInsideWhileDisabledButNotAcrossDeactivation)
{
    for (const bool isDeactivated : {false, true}) {
        TrapLane lane("- {use: traps/jump_block, JumpBlock: {enabled: false}}");
        ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(-0.2f)));
        if (isDeactivated) {
            lane.Object("JumpBlock").SetActive(false);
            lane.RunFor(1s);
            lane.Object("JumpBlock").SetActive(true);
        }
        lane.Get<JumpBlock>().SetEnabled(true);
        // A walker noticed while the block was merely disabled is thrown soon after enabling; one
        // noticed before the deactivation is not.
        EXPECT_EQ(lane.RunUntil(lane.WalkerIs<Jumping>(), 0.5s), !isDeactivated);
    }
}

TEST(JumpBlock, OnABeltGoesByTheBeltsTravel)
{
    TrapLane lane("- {name: Belt, active: false, rotate: 180, TrapConveyorBelt: {}}\n"
                  "- {use: traps/jump_block, remove: [JumpBlock], JumpBlockConveyorBelt: {landingPoint: Landing, "
                  "conveyorBeltTrap: Belt}}\n" +
                  Command("Stop"));
    // One lane serves all three speeds, so the one that makes the walker jump comes last. The Stop
    // volume keeps it waiting on the block until then.
    for (const float speed : {0.0f, -2.0f, 2.0f}) {
        lane.Get<TrapConveyorBelt>().beltVelocity = speed;
        EXPECT_EQ(lane.RunUntil(lane.WalkerIs<Jumping>(), 7s), speed > 0) << speed;
    }
}

TEST(LandingBlock, SteersAFallOntoItsPoint)
{
    // The box spans heights 2.5 to 3.5, under the throw's start at 4, so the fall passes through
    // it. Left alone, the walker would drift away from x = 1.
    TrapLane lane("- {use: traps/volumes/landing, at: [1, 0, 0], with: {size: [6, 1, 6], center: [0, 3, 0]}}");
    lane.Throw({0, 4, 1.5f}, {-1, 0, 0});
    ASSERT_TRUE(lane.RunUntil([&] { return lane.walker().position().y < 0.3f; }));
    EXPECT_TRUE(IsNear(lane.walker().position().WithY(0), {1, 0, 0}, 0.2f));
}

TEST(LandingBlock, LeavesAloneAJumpThatCannotReachItsPoint)
{
    // The point is at height 9, but the centre brings the box down around (0, 3, 0), so the throw
    // starts inside it.
    TrapLane lane("- {use: traps/volumes/landing, at: [0, 9, 3], with: {size: 9, center: [0, -6, -3]}}");
    lane.Throw({0, 2, 0}, {1, 3, 0});
    lane.RunFor(0.5s);
    EXPECT_TRUE(IsNear(lane.walker().rigidBody()->velocity().WithY(0), {1, 0, 0}));
}

TEST(JoinPathTrigger, SendsAFallenCreatureTowardsTheCandidateMostAhead)
{
    TrapLane lane("- {use: traps/volumes/join_path, at: [0, 2, 0], with: {wayPoints: [TubeStart/Out, TubeExit/In]}}");
    lane.Throw({0, 3, 0}, {0.1f, 0, 0});
    ASSERT_TRUE(lane.RunUntil([&] { return lane.CountLogged("joinning path-> src: ") > 0; }, 5s));
    EXPECT_EQ(lane.walker().pathFinder()->targetWayPoint(), lane.Object("TubeExit/In").GetComponent<WayPoint>());
    EXPECT_TRUE(lane.RunUntilRescued());
}

TEST(VelocityLimiterTrigger, BrakesAFlightOnce)
{
    TrapLane lane("- {use: traps/volumes/air_brake, at: [0, 2, 0], with: {size: [4, 6, 4], x: 0.5, z: 1}}");
    lane.Throw({-2.6f, 3, 0}, {4, 2, 0});
    lane.RunFor(0.5s);
    // 4 times 0.5 is 2; the walker is still inside the box, so braking twice would leave 1.
    EXPECT_NEAR(lane.walker().rigidBody()->velocity().x, 2, 0.01f);
}

TEST(VelocityLimiters, CapAJumpFromTheirSurfaceOrOverTheirBridge)
{
    for (const std::string limiter :
         {"{at: [0, -0.49, 0], tag: Walkable, BoxCollider: {size: [3, 1, 1]}, VelocityLimiterOnCollisionExit: "
          "{maxVelocity: 4}}",
          "{layer: Volume, BoxCollider: {trigger: true, size: 3}, BridgeVelocityLimitBox: {maxSpeed: 4}}"}) {
        TrapLane lane("- " + limiter);
        ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(0)));
        lane.walker().currentState().jump({0, 12, 0});
        lane.RunFor(0.1s);
        // Capped at 4, less a tenth of a second of gravity; without the cap it would still be
        // above 10.
        EXPECT_NEAR(lane.walker().rigidBody()->velocity().y, 3.3f, 0.4f) << limiter;
    }
}
