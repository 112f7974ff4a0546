/*
 * Cranks the elevator's wheel through simulated phone reports and checks the platform, its riders,
 * its sound and its stops. Most tests build a Shaft, a lane with an elevator in it, wait until the
 * walker is Dancing, which is how it rides, then crank and look at the result. The expected
 * distances follow from the gearing: 360 degrees a second give 2.34 units a second, or 0.0065
 * units a degree, up to a top speed of about 3.5. The last tests take WheelHistory, RailLink and
 * the rail's own checks by themselves.
 */
#include "Gestures.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Dancing.h"
#include "engine/render/Camera.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "support/Screenshot.h"
#include "traps/elevator/ElevatorPlatform.h"
#include "traps/elevator/RailLink.h"
#include "traps/elevator/TrapElevator.h"
#include "traps/volumes/JumpBlock.h"

#include <fmt/core.h>

namespace {

// A lane whose gap is bridged by an elevator. By default the exit lies 3 units higher, at the top
// of the default rail.
class Shaft : public TrapLane {
public:
    explicit Shaft(std::string_view pieces = "- {use: traps/elevator}", LaneShape shape = {.gap = 2, .exitHeight = 3})
        : TrapLane(pieces, shape)
    {}

    // The `::` is needed because this member hides the free function of the same name.
    void Crank(float degreesPerSecond, Duration duration) { ::Crank(*this, holder, degreesPerSecond, duration); }
    void LetGo() { LetGoOfWheel(*this, holder); }
    bool isHumming() const
    {
        // The sound is recognised by its clip, so this holds for as long as that clip plays
        // anywhere.
        return MainSystem::audioManager()->IsPlayingSfx(Content::Load<AudioClip>("sounds/winch/up"));
    }

    // Members are initialised in this order, and `platform` is reached through `elevator`, so it
    // has to stay below it.
    Holder holder = HolderOf("Elevator");
    TrapElevator& elevator = Get<TrapElevator>();
    RigidBody& platform = *elevator.elevatorPlatform->body;
};

}  // namespace

TEST(TrapElevator, CarriesARiderUpOnlyWhenCrankedClockwise)
{
    Shaft shaft;
    ASSERT_TRUE(shaft.RunUntil(shaft.WalkerIs<Dancing>()));
    // The platform already stands at the lower end, so turning the wheel backwards must leave it
    // and its rider where they are.
    shaft.Crank(-360, 1s);
    shaft.LetGo();
    EXPECT_FALSE(shaft.RunUntilRescued());
    EXPECT_TRUE(IsNear(shaft.walker().position(), {}, 0.05f));

    shaft.Crank(360, 0.7s);
    EXPECT_TRUE(IsNear(shaft.platform.velocity(), {0, 2.34f, 0}, 0.02f));
    EXPECT_TRUE(IsNear(shaft.walker().position(), shaft.platform.position(), 0.1f));
    EXPECT_TRUE(shaft.isHumming());
    Screenshot().Save("elevator");

    // 2000 degrees a second would be 13 units a second; even at the top speed, 1.5 s is enough for
    // the rest of the way to 3.
    shaft.Crank(2000, 1.5s);
    EXPECT_TRUE(IsNear(shaft.platform.position(), {0, 3, 0}));
    shaft.LetGo();
    EXPECT_TRUE(shaft.RunUntilRescued());
    EXPECT_FALSE(shaft.isHumming());
}

// The cogs are geared to the platform: turned by its travel from where it started, whether it moves or stands.
TEST(TrapElevator, TurnsItsCogsWithThePlatformAndHoldsThemWhereItStops)
{
    Shaft shaft;
    const SceneObject& cog = shaft.Object("NearCog");
    const SceneObject& platform = shaft.platform.object();
    const Vec3 start = platform.localPosition();
    const Quat rest = cog.localRotation();
    const auto geared = [&] {
        // The rail runs along one axis, so the dot product with (1, 1, 1) is the signed travel.
        // The cog turns 170 degrees a unit: 3 units up make 510.
        return rest * Quat::Euler(Vec3{0, 170, 0} * Dot(platform.localPosition() - start, {1, 1, 1}));
    };

    // Up, standing there, and part of the way down again.
    for (const float degreesPerSecond : {540.0f, 0.0f, -270.0f}) {
        SCOPED_TRACE(degreesPerSecond);
        const Vec3 from = platform.localPosition();
        const Quat turn = cog.localRotation();
        if (degreesPerSecond != 0)
            shaft.Crank(degreesPerSecond, 0.4s);
        // Gives the platform time to come to rest. Travel left over from one pass would show up as
        // movement in the next, which in the second pass must be none.
        shaft.RunFor(1s);
        const bool moved = Distance(from, platform.localPosition()) > 0.1f;
        EXPECT_EQ(moved, degreesPerSecond != 0);
        EXPECT_EQ(Angle(turn, cog.localRotation()) > 1, moved);
        EXPECT_LT(Angle(geared(), cog.localRotation()), 0.01f);
    }
}

TEST(TrapElevator, ClockwiseIsUpOrRightWhicheverWayTheRailRuns)
{
    // The far end of the rail and the sign of the turn that leads there: down and left need a
    // counterclockwise turn.
    const std::pair<Vec3, float> rails[] = {{{0, -3, 0}, -1}, {{3, 0, 0}, 1}, {{-3, 0, 0}, -1}};
    for (const auto& [to, clockwise] : rails) {
        Shaft shaft(
            fmt::format("- {{use: traps/elevator, at: [0, 0, 6], with: {{to: [{}, {}, {}]}}}}", to.x, to.y, to.z), {});
        const Vec3 start = shaft.platform.position();
        // 1080 degrees are worth about 7 units, far more than the 3 of the rail, so the platform
        // has to stop exactly at its end.
        shaft.Crank(720 * clockwise, 1.5s);
        EXPECT_TRUE(IsNear(shaft.platform.position(), start + to));
    }
}

TEST(TrapElevator, TakesRidersDownwardsAndAcross)
{
    // One rail goes down to an exit 3 units lower, the other crosses a gap of 5 from -1.5 to 1.5.
    // At top speed 1.2 s covers about 4.2 units, enough for both.
    const std::tuple<std::string, LaneShape, float> rails[] = {
        {"with: {to: [0, -3, 0]}", {.gap = 2, .exitHeight = -3}, -900},
        {"at: [-1.5, 0, 0], with: {to: [3, 0, 0]}", {.gap = 5}, 900}};
    for (const auto& [keys, shape, speed] : rails) {
        Shaft shaft(fmt::format("- {{use: traps/elevator, {}}}", keys), shape);
        ASSERT_TRUE(shaft.RunUntil(shaft.WalkerIs<Dancing>()));
        shaft.Crank(speed, 1.2s);
        EXPECT_TRUE(shaft.RunUntilRescued()) << keys;
    }
}

TEST(TrapElevator, TakesRidersAgainstItsOwnDirectionAndLetsThemOffAtAMiddleStop)
{
    // The first elevator is turned round and starts at its upper stop, so its rider goes down the
    // rail from the far end to the near one. In the second the way out is at the middle stop,
    // while 2 s at 500 degrees a second are worth 6.5 units and could take the platform on to the
    // top.
    const std::tuple<std::string, float, float> rails[] = {
        {"at: [0, -3, 0], rotate: 180, with: {start: 1}", -3, -500},
        {"Rail: {stops: [{at: 0, before: In}, {at: [0, 3, 0], beyond: Out}, {at: [0, 6, 0]}]}", 3, 500}};
    for (const auto& [keys, exitHeight, speed] : rails) {
        Shaft shaft(fmt::format("- {{use: traps/elevator, {}}}", keys), {.gap = 2, .exitHeight = exitHeight});
        ASSERT_TRUE(shaft.RunUntil(shaft.WalkerIs<Dancing>()));
        shaft.Crank(speed, 2s);
        EXPECT_TRUE(shaft.RunUntilRescued()) << keys;
    }
}

TEST(TrapElevator, CarriesARiderSideways)
{
    Shaft shaft("- {use: traps/elevator, with: {to: [0, 0, 3]}}\n- Walkway: {points: [Elevator/Out, [5, 0, 3]]}",
                {.gap = 2});
    ASSERT_TRUE(shaft.RunUntil(shaft.WalkerIs<Dancing>()));
    // Clockwise means right on the screen. This rail runs along +z, so where the camera's right
    // points to -z the wheel must turn the other way.
    shaft.Crank(Camera::main()->object().right().z < 0 ? -500 : 500, 1.5s);
    ASSERT_TRUE(shaft.RunUntil(shaft.WalkerPasses(4), 5s));
    EXPECT_TRUE(IsNear(shaft.walker().position(), {4, 0, 3}, 0.15f));
}

TEST(TrapElevator, AnnouncesAMiddleStopAndCreepsOntoItWhenLeftNearby)
{
    Shaft shaft(
        "- {use: traps/elevator, Rail: {stops: [{at: 0, before: In}, {at: [0, 3, 0], beyond: Out}, {at: [0, 6, 0]}]}}");
    std::vector<std::string> reached;
    shaft.elevator.onReachedRailLinkEvent.Subscribe([&](Ref<RailLink> stop) { reached.push_back(stop->name()); });

    // About 2.34 * 1.55 = 3.6 units: past the middle stop at 3, yet near enough to be drawn back
    // to it.
    shaft.Crank(360, 1.55s);
    shaft.LetGo();
    EXPECT_GT(shaft.platform.position().y, 3.2f);
    // Running over the stop announces it once, although the platform did not halt there.
    EXPECT_EQ(reached, std::vector<std::string>{"Stop1"});
    shaft.RunFor(1.5s);
    EXPECT_TRUE(IsNear(shaft.platform.position(), {0, 3, 0}));
    EXPECT_EQ(shaft.Get<JumpBlock>("GangwayBefore").onZupletJumpEvent.handlerCount(), 1u);
}

TEST(TrapElevator, TakesAQueueOneByOneAndLosesNobodyToTheShaft)
{
    Shaft shaft("- {use: traps/elevator}", {.gap = 2, .exitHeight = 3, .spawnTime = 1.2f});
    for (int trip = 0; trip < 2; ++trip) {
        ASSERT_TRUE(shaft.RunUntil([&] { return shaft.elevator._numZuplets > 0; }));
        // With a spawn time of 1.2 s, another creature has come out during these 2 s, and still
        // only one may be on board.
        shaft.RunFor(2s);
        EXPECT_EQ(shaft.elevator._numZuplets, 1);
        shaft.Crank(500, 4s);
        // 3.25 units a second for 1.2 s are 3.9 units, enough to bring the platform all the way
        // down for the next rider.
        shaft.Crank(-500, 1.2s);
        shaft.LetGo();
    }
    shaft.RunFor(3s);
    EXPECT_EQ(shaft.Rescued(), 2);
    EXPECT_EQ(shaft.Dead(), 0);
}

TEST(TrapElevator, RepelsASecondCreatureAndTakesAnotherWhenItsRiderDies)
{
    Shaft shaft("- {use: traps/elevator}", {.gap = 2, .exitHeight = 3, .spawnTime = 3});
    // WalkerIs returns a condition, and the second pair of brackets evaluates it on the spot.
    ASSERT_TRUE(shaft.RunUntil([&] { return shaft.WalkerIs<Dancing>()() && shaft.Walkers().size() > 1; }));
    ZupletPS4& second = *shaft.Walkers()[1];
    // The lane runs towards +x, so this velocity pushes the second creature back the way it came.
    EXPECT_TRUE(IsNear(shaft.elevator.velocity(second), {-10, 0, 0}, 0.1f));

    // The death of the rider must free its place, or the second creature would be repelled for
    // good.
    shaft.walker().OnCrushed(0.5f);
    EXPECT_TRUE(shaft.RunUntil([&] { return second.states->IsInState<Dancing>(); }));
}

TEST(TrapElevator, StopsForAPauseAndForALostPhone)
{
    for (const auto how : {Interruption::Pause, Interruption::LostPhone}) {
        Shaft shaft;
        shaft.Crank(200, 1s);
        Interrupt(shaft, shaft.holder, how);
        shaft.RunFor(2s);
        // 200 degrees are worth 1.3 units, so the platform must still be where the interruption
        // caught it, with most of the rail left to run.
        EXPECT_NEAR(shaft.platform.position().y, 1.3f, 0.2f);
        EXPECT_FALSE(shaft.isHumming());
        EXPECT_FALSE(shaft.Get<TrapElevator>().IsInputFxLaunched(1)) << "the sparks fly on";
    }
}

TEST(TrapElevator, StandsStillAndSilentOnceTheLevelIsOverThoughTheWheelTurnsOn)
{
    Shaft shaft;
    // Leaves the platform at about 0.65, so that it is not the end of the rail that stops it
    // later.
    shaft.Crank(200, 0.5s);
    ASSERT_TRUE(shaft.isHumming());
    shaft.elevator.OnLevelFinished();
    const Vec3 stop = shaft.platform.position();
    shaft.Crank(200, 1s);
    EXPECT_FALSE(shaft.isHumming());
    // Compared exactly, since not even a slow creep towards a stop is allowed now.
    EXPECT_EQ(shaft.platform.position(), stop);
    EXPECT_EQ(shaft.elevator.velocity(shaft.walker()), Vec3());
}

TEST(TrapElevator, SurvivesWildReportsAndARestartedClock)
{
    Shaft shaft;
    for (int i = 0; i < 120; ++i) {
        // The deltas are close to the largest float, so adding two of them overflows. The
        // timestamps advance 2 ms a report, and two reports in three turn clockwise, which takes
        // the platform to the top.
        shaft.holder.Send(53, {{"timestamp", 9000 + i * 0.002}, {"pressed", true}, {"delta", i % 3 ? 3e38 : -3e38}});
        shaft.RunFrame();
        ASSERT_LE(shaft.platform.velocity().length(), 3.51f);
    }
    ASSERT_TRUE(IsNear(shaft.platform.position(), {0, 3, 0}));
    // Crank stamps its reports with the game's clock instead of the 9000 series above, so time
    // seems to jump, and the wheel must still obey.
    shaft.Crank(-360, 1.6s);
    EXPECT_TRUE(IsNear(shaft.platform.position(), {}));
}

TEST(WheelHistory, AveragesTheLastTenthOfASecondAndDropsOneReportAtATime)
{
    WheelHistory wheel;
    // Adds one report and returns the rate that follows from it.
    const auto add = [&](float timestamp, float delta) {
        MsgEvtWheelSpun report;
        report.timestamp = timestamp;
        report.delta = delta;
        wheel.Add(report);
        return wheel.rate();
    };
    add(0, 0.1f);
    // Two reports 0.04 s apart are too little history for a rate.
    EXPECT_EQ(add(0.04f, 0.1f), 0);
    EXPECT_NEAR(add(0.08f, 0.1f), 2.5f, 1e-3f);
    // A report's own rate is its delta over the time since the one before: 0.1 / 0.04 = 2.5, and
    // now 0.1 / 0.2 = 0.5. Only the oldest is dropped, so one 2.5 remains and the mean is 1.5.
    EXPECT_NEAR(add(0.28f, 0.1f), (2.5f + 0.5f) / 2, 1e-3f);

    // A stopped clock must not pile up reports that would water down the next ones for ever.
    add(0, 0);
    for (int i = 0; i < 5000; ++i)
        add(0, 0);
    // The new report alone is worth 1 / 0.05 = 20. Averaged with 5000 zeros it would come to
    // 0.004.
    EXPECT_GT(add(0.05f, 1), 0.3f);
}

TEST(RailLink, OffersOnlyALandingWithin15DegreesOfTheHeading)
{
    Shaft shaft;
    shaft.walker().object().SetPosition({0, 3, 0});
    // The landing lies at yaw 90, so 104 is 14 degrees off and still offered, 106 is 16 degrees
    // off and refused, and 270 faces away from it.
    for (const auto& [yaw, isOffered] : {std::pair{90.0f, true}, {104.0f, true}, {106.0f, false}, {270.0f, false}}) {
        shaft.walker().pathFinder()->lookIn(Quat::Euler(0, yaw, 0) * Vec3::Forward());
        EXPECT_EQ(static_cast<bool>(shaft.Get<RailLink>("Stop1").GetBestWayPoint(shaft.walker())), isOffered) << yaw;
    }
}

TEST(Rail, RefusesWhatAnElevatorCouldNotRunOn)
{
    // In turn: a slanting rail, one without length, a start beyond the last of two stops, a rail
    // turned off the axes, and stops that double back from 5 to 3.
    for (const char* keys :
         {"with: {to: [2, 2, 0]}", "with: {to: 0}", "with: {start: 2}", "rotate: 30, with: {to: [3, 0, 0]}",
          "Rail: {stops: [{at: 0}, {at: [0, 5, 0]}, {at: [0, 3, 0]}]}"}) {
        TestWorld world;
        EXPECT_THROW(world.Add(fmt::format("- {{use: traps/elevator, {}}}", keys)), DataError) << keys;
    }
}
