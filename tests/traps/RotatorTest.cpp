/*
 * Turns and tilts traps while Zuplets walk over them, and checks both the final angles and the
 * fate of the walkers. A test waits until a walker reaches a chosen x, sends turns through the
 * trap's holder, and then runs the lane until a rescue or a death; the tilt tests feed sensor
 * records straight to the controller instead. Steps are read from TrapBodyRotator, and angles from
 * the moving object itself. Timing is part of each case, since a turn can be refused while the
 * last one is still under way. The rescue volume is tested here as well, by throwing a walker into
 * it and turning it round.
 */
#include "Gestures.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Jumping.h"
#include "engine/input/InputSystem.h"
#include "support/Screenshot.h"
#include "traps/rotators/TrapBodyRotator.h"
#include "traps/rotators/TrapGyroVertical.h"

#include <fmt/core.h>

#include <climits>

namespace {

constexpr const char* kTurntable = "- {use: traps/turntable}";
constexpr const char* kPistons = "- {use: traps/pistons}";

/// Holds a phone at that tilt for long enough that the smoothing has caught up.
void Tilt(TrapLane& lane, float degrees, bool portrait)
{
    MsgEvtAccelGyroChanged record;
    record.portrait = portrait;
    // The axis is at right angles to the resting direction, so the vector swings through exactly
    // the given angle and keeps its length of 1.
    record.acceleration = Quat::AngleAxis(degrees, Vec3{0, 1, -1}.normalized()) * Vec3{0, -1, -1}.normalized();
    for (int frame = 0; frame < 60; ++frame) {
        // Each record needs a fresh timestamp, so it is read from the clock inside the loop.
        record.timestamp = static_cast<float>(Time::unscaledNow());
        lane.Get<TrapGyroVertical>().OnAccelerometerMoved(record);
        lane.RunFrame();
    }
}

}  // namespace

TEST(TrapGyroHorizontal, TwoQuickTurnsEitherWayLineItUpAndFewerDoNot)
{
    // Only the sign of a turn counts: INT_MAX followed by 7 has to end at 90 degrees just as 1 and
    // 1 do.
    const std::vector<int> plays[] = {{}, {1}, {1, 1}, {-1, -1}, {INT_MAX, 7}};
    for (const auto& turns : plays) {
        TrapLane lane(kTurntable, {.gap = 5});
        for (const int direction : turns) {
            Turn(lane.HolderOf("Turntable"), direction);
            lane.RunFor(0.1s);
        }
        // Two steps of 45 degrees bring the beam in line with the lane. With none or one, the
        // walker falls.
        EXPECT_TRUE(turns.size() == 2 ? lane.RunUntilRescued() : lane.RunUntilDead()) << turns.size();
        const float yaw = turns.empty() ? 0 : 45.0f * static_cast<float>(turns.size()) * (turns[0] > 0 ? 1.0f : -1.0f);
        // Compares through DeltaAngle because -90 and 270 are the same direction.
        EXPECT_NEAR(DeltaAngle(lane.Object("Beam").eulerAngles().y, yaw), 0, 0.01f);
    }
}

TEST(TrapGyroHorizontal, CarriesARiderRoundToASidePort)
{
    for (const float turnAt : {-1.0f, 0.0f, 0.8f}) {
        // The beam starts in line with the lane, and two steps take it from 90 to 180 degrees,
        // towards the walkway along negative z. The walker may be entering, in the middle or
        // nearly across when the first turn comes.
        TrapLane lane(
            "- {use: traps/turntable, with: {heading: 90}}\n- Walkway: {points: [Turntable/Right, [0, 0, -5]]}",
            {.gap = 5});
        ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(turnAt)));
        Turn(lane.HolderOf("Turntable"), 1);
        lane.RunFor(0.15s);
        if (turnAt > 0)
            Screenshot().Save("turntable");
        Turn(lane.HolderOf("Turntable"), 1);
        ASSERT_TRUE(lane.RunUntil([&] { return lane.walker().position().z < -4; }, 6s)) << turnAt;
        EXPECT_TRUE(IsNear(lane.walker().position(), {0, 0, -4}, 0.15f));
    }
}

TEST(TrapGyroHorizontal, BendsItsWayTowardsALandingPointThatIsNearlyInLine)
{
    // 85 is 5 degrees off and is bent all the way to 90. 110 is 20 off and gets only 10 of them.
    // 50 is too far off and stays as it is.
    for (const auto& [heading, aimed] : {std::pair{85.0f, 90.0f}, {110.0f, 100.0f}, {50.0f, 50.0f}}) {
        TrapLane lane(fmt::format("- {{use: traps/turntable, with: {{heading: {}}}}}", heading), {.gap = 5});
        EXPECT_TRUE(IsNear(lane.Object("Beam/Front").position(), Quat::Euler(0, aimed, 0) * Vec3{0, 0, 1.85f}, 0.01f));
    }
}

TEST(TrapGyroHorizontal, FrenziedTurningWithACrowdAboardEndsOnAStep)
{
    TrapLane lane("- {use: traps/turntable, with: {heading: 90}}", {.gap = 5, .spawnTime = 1.2f});
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(0.7f)));
    for (int frame = 0; frame < 120; ++frame) {
        // Thirty frames one way and ten back, three times over, with a turn sent in every frame.
        Turn(lane.HolderOf("Turntable"), frame % 40 < 30 ? 1 : -1);
        lane.RunFrame();
    }
    lane.RunFor(1s);
    const auto& rotator = lane.Get<TrapBodyRotator>();
    EXPECT_FALSE(rotator.rotating());
    // How many turns were accepted is not fixed, so the angle is compared with the step that the
    // rotator reports: 90 degrees plus 45 for each.
    EXPECT_NEAR(DeltaAngle(lane.Object("Beam").eulerAngles().y, 90 + 45.0f * static_cast<float>(rotator.currentStep())),
                0, 0.05f);
    EXPECT_TRUE(IsNear(lane.Object("Beam").position(), {}));
    for (const auto& zuplet : lane.Walkers())
        EXPECT_TRUE(zuplet->position().isFinite());
}

TEST(TrapPiston, ATurnAnywhereOnTheMiddleTilesGetsAWalkerAcrossWithAHop)
{
    for (const auto& [turnAt, direction] : {std::pair{-0.9f, 1}, {0.0f, -1}, {0.7f, 1}}) {
        TrapLane lane(kPistons, {.gap = 4});
        ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(turnAt)));
        Turn(lane.HolderOf("Pistons"), direction);
        // The turn itself has to throw the walker into a hop, so the limit is short.
        ASSERT_TRUE(lane.RunUntil(lane.WalkerIs<Jumping>(), 0.3s));
        ASSERT_TRUE(lane.RunUntil(std::not_fn(lane.WalkerIs<Jumping>())));
        if (direction < 0)
            Screenshot().Save("pistons");
        // Read at the moment when Jumping ends.
        EXPECT_NEAR(lane.walker().position().y, 0.7f, 0.2f);
        EXPECT_TRUE(lane.RunUntilRescued()) << turnAt;
    }
}

TEST(TrapPiston, AWalkerFallsWhereNoHeadIsUp)
{
    for (const bool isTurnedTooSoon : {false, true}) {
        TrapLane lane(kPistons, {.gap = 4});
        // Turned before anybody has arrived, the pistons are of no use to the walker that comes
        // later.
        if (isTurnedTooSoon)
            Turn(lane.HolderOf("Pistons"), 1);
        EXPECT_TRUE(lane.RunUntilDead()) << ToString(lane.walker().position());
    }
}

TEST(TrapPiston, FrenziedTurningLeavesNobodyStuck)
{
    for (const Duration interval : {0.1s, 0.45s, 0.9s}) {
        TrapLane lane("- {use: traps/pistons, rotate: 180, with: {angle: 90}}", {.gap = 4, .spawnTime = 1});
        ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(0)));
        for (int turn = 0; turn < 8; ++turn) {
            // The turns 0, 3 and 6 go the other way. INT_MIN has no positive counterpart in an
            // int, so a trap that negated it would overflow.
            Turn(lane.HolderOf("Pistons"), turn % 3 ? 1 : INT_MIN);
            lane.RunFor(interval);
        }
        // Either result will do; what must not happen is that the lane is still undecided after 40
        // s.
        EXPECT_TRUE(lane.RunUntilResult(40s)) << interval.count();
    }
}

TEST(TrapPiston, FinishesATurnThatWasInterrupted)
{
    for (const auto how : {Interruption::Pause, Interruption::LostPhone}) {
        TrapLane lane(kPistons, {.gap = 4});
        ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(0)));
        Turn(lane.HolderOf("Pistons"), 1);
        // Four frames in, the heads are still moving when the interruption comes.
        lane.RunFrames(4);
        Interrupt(lane, lane.HolderOf("Pistons"), how);
        EXPECT_TRUE(lane.RunUntilRescued());
    }
}

TEST(TrapPiston, RefusesATurnWhileTheLastIsFarFromDone)
{
    TrapLane lane(kPistons, {.gap = 4});
    // Each wait follows its turn. The second turn comes 0.1 s after the first and is refused, so
    // the step is still 1; the third comes 0.6 s later and makes it 2.
    for (const auto& [wait, step] : {std::pair{0.1s, 1}, {0.6s, 1}, {0.1s, 2}}) {
        Turn(lane.HolderOf("Pistons"), 1);
        lane.RunFor(wait);
        EXPECT_EQ(lane.Get<TrapBodyRotator>().currentStep(), step);
    }
}

TEST(TrapGyroVertical, StepsOnceForEachTiltPastTheSwitchAngle)
{
    struct Hold {
        float tilt;
        bool portrait;
        int step;
    };
    // Five steps are allowed, so the limit plays no part in the steps counted below.
    TrapLane lane("- {use: traps/tilt_plank, RotationalController: {bShowVisualFeedback: true},"
                  " TrapBodyRotator: {maxStep: 5, angleStep: 10}}",
                  {.gap = 3});
    // The first hold, at 50, does not count because the phone has not been near level yet. After
    // 20 it has, so 36 makes a step, and going on to 60 adds none. In portrait 27 is not level
    // enough, so the next 36 does nothing. In landscape 28 is enough, but the switch lies higher:
    // 38 does nothing and 41 steps. Tilting to -36 takes one step back.
    for (const auto& [tilt, portrait, step] : {Hold{50, true, 0},
                                               {20, true, 0},
                                               {36, true, 1},
                                               {60, true, 1},
                                               {27, true, 1},
                                               {36, true, 1},
                                               {28, false, 1},
                                               {38, false, 1},
                                               {41, false, 2},
                                               {-10, true, 2},
                                               {-36, true, 1}}) {
        Tilt(lane, tilt, portrait);
        EXPECT_EQ(lane.Get<TrapBodyRotator>().currentStep(), step) << tilt;
    }
    Screenshot().Save("tilt_plank");
}

TEST(TrapGyroVertical, IgnoresWebPhonesButObeysTheHostKeysWithinItsRange)
{
    TrapLane lane("- {use: traps/tilt_plank}", {.gap = 3});
    // Had this message tilted the plank, the walker could not get across.
    lane.HolderOf("TiltPlank")
        .Send(55, {{"timestamp", 1}, {"magneticHeading", 0}, {"supportsGyro", true}, {"portrait", true}});
    EXPECT_TRUE(lane.RunUntilRescued());

    // One press is 30 degrees and the plank stops at 30 either way, so the second O changes
    // nothing.
    for (const auto& [key, pitch] :
         {std::pair{KeyCode::O, 30.0f}, {KeyCode::O, 30.0f}, {KeyCode::P, 0.0f}, {KeyCode::P, -30.0f}}) {
        for (const bool isDown : {true, false}) {
            Engine::Get<InputSystem>().SetKey(key, isDown);
            // The key is let go between presses so that the next one counts as new, and the second
            // of waiting lets the plank come to rest.
            lane.RunFor(isDown ? 0.05s : 1.0s);
        }
        EXPECT_NEAR(std::asin(lane.Object("Plank").forward().y) * kRadToDeg, pitch, 0.01f);
    }
}

TEST(RescueJump, SteersWhoeverBouncesBackOntoTheShoreItFaces)
{
    TrapLane lane("- {use: traps/volumes/rescue}", {.gap = 3});
    lane.Throw({0, 1, 0}, {1, 1, 0});
    lane.RunFrames(3);
    // Thrown towards positive x and turned round in the air, it now faces the near shore, whose
    // edge is at -1.5, and has to land half a unit behind it.
    lane.walker().ChangeDirection();
    ASSERT_TRUE(lane.RunUntil([&] { return lane.walker().IsTouchingGround(); }, 3s));
    EXPECT_TRUE(IsNear(lane.walker().position(), {-2, 0, 0}, 0.3f));
    // The volume must not leave its handler on the walker's event once the walker is down.
    EXPECT_EQ(lane.walker().onChangeDirection.handlerCount(), 0u);
}

TEST(RescueJump, LeavesAloneWhoeverCouldNotArriveInAPositiveFiniteTime)
{
    // A pace of 0 would make the flight time infinite. From -3 the landing point at -2 is already
    // behind a walker that faces left, so the time would be negative.
    for (const auto& [from, pace] : {std::pair{Vec3{0, 1, 0}, 0.0f}, {{-3, 1, 0}, 1.5f}}) {
        TrapLane lane("- {use: traps/volumes/rescue, with: {size: [8, 4, 1]}}", {.gap = 3});
        lane.Throw(from, {1, 1, 0});
        lane.RunFrames(3);
        lane.walker().pathFinder()->_traslationSpeed = pace;
        // Read right before the turn, because gravity changes it with each frame. The turn has to
        // leave it alone and give just the plain bounce at half the speed.
        const float rise = lane.walker().rigidBody()->velocity().y;
        lane.walker().ChangeDirection();
        EXPECT_TRUE(IsNear(lane.walker().rigidBody()->velocity(), {-0.5f, rise, 0}));
    }
}
