/*
 * Drives spring pads and elastic beds through simulated phones and checks where the thrown Zuplets
 * end up. Two lane classes build a course around one launcher and look up the holder of its
 * control; the tests then advance the world by frames or seconds, send a pull or a jolt, and read
 * positions, velocities and states. For a throw, a walker has to be on the launcher before the
 * gesture arrives, and at least one more frame has to run before the result shows. The spring
 * tests share one formula: launch speed squared is 100 times the pull, so the rise is 100 * pull /
 * (2 * 9.81).
 */
#include "Gestures.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Idling.h"
#include "creatures/states/Jumping.h"
#include "engine/physics/Collider.h"
#include "support/Screenshot.h"
#include "traps/launchers/TrapLauncherElasticBed.h"
#include "traps/launchers/TrapLauncherSpring.h"

#include <fmt/core.h>

namespace {

/// The lane, once its first Zuplet waits on the pad.
class SpringLane : public TrapLane {
public:
    // The extra keys are spliced into the spring's own map. Waiting for Idling here lets a test
    // pull at once, without asking first whether anybody stands on the pad.
    explicit SpringLane(std::string_view keys = "", float spawnTime = 100)
        : TrapLane(fmt::format("- {{use: traps/spring, at: [-1, 0, 0], {}}}", keys),
                   {.gap = 3, .exitHeight = 2, .spawnTime = spawnTime})
    {
        EXPECT_TRUE(RunUntil(WalkerIs<Idling>()));
    }

    // Ends with the one frame in which the launch takes effect, so callers can read the launch
    // velocity or the Jumping state straight afterwards.
    void Fire(float compression)
    {
        Pull(*this, holder, compression);
        LetGoOfSlider(holder);
        RunFrame();
    }

    // Initialised once the base class has built the lane, and before the constructor body waits
    // for the first Zuplet.
    Holder holder = HolderOf("Spring");
};

class BedLane : public TrapLane {
public:
    explicit BedLane(float spawnTime = 100) : TrapLane("- {use: traps/elastic_bed}", {.gap = 5, .spawnTime = spawnTime})
    {}

    [[nodiscard]] bool RunUntilOnBed()
    {
        return RunUntil([this] { return walker()._currentPlatformType == PlatformType::ElasticBed; });
    }

    Holder holder = HolderOf("ElasticBed");
};

/// Runs to the top of the first Zuplet's jump, and gives its height there.
float RunToApex(TrapLane& lane)
{
    // The start of the jump is awaited first; otherwise the second wait would succeed at once for
    // a walker that still stands. These are EXPECTs because an ASSERT cannot return from a
    // function that gives a float.
    EXPECT_TRUE(lane.RunUntil(lane.WalkerIs<Jumping>(), 0.5s));
    EXPECT_TRUE(lane.RunUntil(std::not_fn(lane.WalkerIs<Jumping>()), 2s));
    return lane.walker().position().y;
}

}  // namespace

TEST(TrapLauncherSpring, ALongPullThrowsOntoTheLedgeAndHigherTheLongerItIs)
{
    for (const float pull : {0.6f, 1.0f}) {
        SpringLane lane;
        lane.RunFor(3s);
        Pull(lane, lane.holder, pull);
        lane.RunFor(1.5s);
        // Read while the slider is still held, so the rise counts from where the walker stands by
        // then and not from the level of the lane.
        const float start = lane.walker().position().y;
        if (pull == 1)
            Screenshot().Save("spring_pulled");
        LetGoOfSlider(lane.holder);

        // A pull of 0.6 should rise 60 / 19.62 = 3.06, and a pull of 1 should rise 5.10.
        EXPECT_NEAR(RunToApex(lane) - start, 100 * pull / (2 * 9.81f), 0.15f);
        // Judged on the way down, 0.7 above the ledge. The expected x is the same for both pulls:
        // more load makes the arc higher but does not move its target.
        ASSERT_TRUE(lane.RunUntil([&] { return lane.walker().position().y < 2.7f; }));
        EXPECT_NEAR(lane.walker().position().x, 2.1f, 0.25f);
        EXPECT_TRUE(lane.RunUntilRescued());
        EXPECT_TRUE(IsNear(lane.Object("Pad").position(), {-1, 0, 0}, 0.01f));
    }
}

TEST(TrapLauncherSpring, TheWeakestPullThatIsEnoughClearsTheEdgeOfAnyLedge)
{
    for (const auto& [reach, height] :
         {std::pair{1.5f, 0.0f}, {4.5f, 0.0f}, {1.5f, 2.0f}, {4.5f, 2.0f}, {1.5f, 4.0f}, {4.5f, 4.0f}}) {
        const float gap = reach + 0.5f;
        // The pad's x plus the reach gives half the gap. With a reach of 4.5 the gap is 5, the pad
        // stands at -2, and -2 + 4.5 = 2.5.
        TrapLane lane(fmt::format("- {{use: traps/spring, at: [{}, 0, 0], with: {{reach: {}, height: {}}}}}",
                                  0.5f - gap / 2, reach, height),
                      {.gap = gap, .exitHeight = height});
        ASSERT_TRUE(lane.RunUntil(lane.WalkerIs<Idling>()));
        // A full pull rises about 5.1, so this asks for 0.8 above the ledge plus a small margin:
        // 0.57 for a height of 2 and 0.96 for 4. At height 0 the sum is only 0.18, which would not
        // launch, so 0.21 takes its place.
        Pull(lane, lane.HolderOf("Spring"), std::max((height + 0.8f) / 5.1f + 0.02f, 0.21f));
        LetGoOfSlider(lane.HolderOf("Spring"));
        EXPECT_TRUE(lane.RunUntilRescued()) << reach << " " << height;
    }
}

TEST(TrapLauncherSpring, OneThatDoesNotWaitIsWalkedOverEvenWhileHeldDown)
{
    TrapLane lane("- {use: traps/spring, with: {waits: false}}", {.gap = 1});
    // The slider is not let go in this test, so the walker has to get across a pad that stays
    // under full load.
    Pull(lane, lane.HolderOf("Spring"), 1);
    EXPECT_TRUE(lane.RunUntilRescued()) << ToString(lane.walker().position());
}

TEST(TrapLauncherSpring, NoPullIsEverFatal)
{
    // The values lie around two borders: 0.2, above which a walker is thrown at all, and about
    // 0.55, or (2 + 0.8) / 5.1, where a throw starts to clear the ledge. 3e38 is near the largest
    // float, so multiplying it by 100 without a limit would overflow.
    for (const float pull : {0.15f, 0.25f, 0.4f, 0.54f, 0.56f, 0.58f, 3e38f}) {
        SpringLane lane;
        lane.Fire(pull);
        EXPECT_EQ(lane.WalkerIs<Jumping>()(), pull > 0.2f) << pull;
        // Whoever fell short comes back to the pad by itself.
        EXPECT_TRUE(lane.RunUntil([&] { return lane.Rescued() > 0 || lane.WalkerIs<Idling>()(); })) << pull;
        EXPECT_EQ(lane.Dead(), 0) << pull;
    }
}

TEST(TrapLauncherSpring, ASliderThatGoesBackLetsGoWithTheGreatestLoad)
{
    SpringLane lane;
    Pull(lane, lane.holder, 0.6f);
    // Still pressing, but eased from 0.6 to 0.45. The launch has to come from this message alone
    // and use the greatest load: sqrt(100 * 0.6) is 7.75, while 0.45 would give 6.71 and miss the
    // tolerance.
    lane.holder.Send(54, {{"pressing", true}, {"justPressed", false}, {"justReleased", false}, {"compression", 0.45}});
    lane.RunFrame();
    EXPECT_NEAR(lane.walker().rigidBody()->velocity().y, std::sqrt(60.0f), 0.25f);
}

TEST(TrapLauncherSpring, ALostPhoneAndADeadCreatureLaunchNothing)
{
    for (const bool isPhoneLost : {true, false}) {
        SpringLane lane;
        Pull(lane, lane.holder, 1);
        if (isPhoneLost) {
            lane.holder.phone.Leave();
        } else {
            lane.walker().OnCrushed(1);
            LetGoOfSlider(lane.holder);
        }
        // Runs the full half second without a jump. The pad must not stay kinematic either,
        // although the pull was cut short.
        EXPECT_FALSE(lane.RunUntil(lane.WalkerIs<Jumping>(), 0.5s));
        EXPECT_FALSE(lane.Get<RigidBody>("Pad").isKinematic());
    }
}

TEST(TrapLaunchers, WorkOnAfterAnInterruptionInMidUse)
{
    for (const auto how : {Interruption::Pause, Interruption::LostPhone}) {
        {
            // The inner block destroys the spring lane before the bed lane is built.
            SpringLane lane;
            Pull(lane, lane.holder, 1);
            Interrupt(lane, lane.holder, how);
            lane.Fire(1);
            EXPECT_TRUE(lane.RunUntilRescued());
        }
        BedLane lane;
        ASSERT_TRUE(lane.RunUntilOnBed());
        Interrupt(lane, lane.holder, how);
        Jolt(lane.holder);
        EXPECT_TRUE(lane.RunUntilRescued());
    }
}

TEST(TrapLauncherSpring, ServesAQueueOneByOne)
{
    SpringLane lane("", 1.2f);
    for (int thrown = 0; thrown < 3; ++thrown) {
        ASSERT_TRUE(lane.RunUntil(lane.ZupletNear("Pad", 0.2f)));
        lane.RunFor(2s);
        lane.Fire(0.9f);
        // Gives the thrown Zuplet time to leave the pad; otherwise the next wait could find the
        // same one again.
        lane.RunFor(1s);
    }
    lane.RunFor(6s);
    EXPECT_EQ(lane.Rescued(), 3);
    EXPECT_EQ(lane.Dead(), 0);
}

TEST(TrapLauncher, ThrowsStraightUpWithoutAVertexAndAsFarAsItCanAtOneOutOfReach)
{
    for (const auto& [vertices, isAimed] : {std::pair{"[]", false}, {"[Mark]", true}}) {
        SpringLane lane(fmt::format("set: {{Launcher/TrapLauncher.defaultVertices: {}}}", vertices));
        // Rises about 1.5, which is too low for Mark.
        lane.Fire(0.3f);
        const Vec3 velocity = lane.walker().rigidBody()->velocity();
        // Checked first because a comparison with NaN is false, which would let the unaimed case
        // pass.
        ASSERT_TRUE(velocity.isFinite());
        EXPECT_EQ(velocity.x > 0.01f, isAimed);
        EXPECT_EQ(lane.CountLogged("has no landing point"), isAimed ? 0 : 1);
    }
}

TEST(TrapLauncher, ChoosesTheHighestVertexWithinReachAnd45Degrees)
{
    // Aside has the larger offset, yet even a height of 9 must give High, because Aside lies 3.1
    // to the side and so outside the 45 degrees.
    SpringLane lane("set: {Ledge: {children: [{name: High, LauncherVertex: {offset: 3}},"
                    " {name: Aside, at: [0, 0, 3.1], LauncherVertex: {offset: 3.5}}]}}");
    for (const auto& [height, vertex] : {std::pair{2.0f, "HopOnwards"}, {3.0f, "Mark"}, {9.0f, "High"}})
        EXPECT_EQ(lane.Get<TrapLauncher>().GetBestVertex(height, Vec3::Right(), lane.walker())->name(), vertex);
}

TEST(TrapLauncherElasticBed, AShakeAnywhereOnTheBedThrowsAsHighAsTheFallAndAcross)
{
    for (const Duration delay : {0.0s, 0.7s, 1.5s}) {
        BedLane lane;
        ASSERT_TRUE(lane.RunUntil(lane.WalkerIs<Jumping>()));
        const float fallenFrom = RunToApex(lane);
        ASSERT_TRUE(lane.RunUntilOnBed());
        lane.RunFor(delay);
        // The last round shakes with an enormous strength and still expects the height of the
        // fall: the strength of a shake does not add to the throw.
        Jolt(lane.holder, delay > 1s ? 2e9f : 50);
        lane.RunFrames(8);
        if (delay > 0.5s && delay < 1s)
            Screenshot().Save("elastic_bed");
        EXPECT_NEAR(RunToApex(lane), fallenFrom, 0.2f);
        EXPECT_TRUE(lane.RunUntilRescued()) << delay.count();
        // Contacts with the sheet have to count again once the throw is over.
        EXPECT_FALSE(lane.walker().GetComponent<Collider>()->IgnoresContacts(lane.Get<Collider>("Sheet")));
    }
}

TEST(TrapLauncherElasticBed, WithoutAShakeTheyWalkOffItsEnd)
{
    BedLane lane;
    ASSERT_TRUE(lane.RunUntilOnBed());
    // This jolt does not come from the lane's own holder, so it has to leave the walker on its way
    // to the pit.
    Jolt(lane.ImpostorFor("ElasticBed"));
    EXPECT_TRUE(lane.RunUntilDead());
}

TEST(TrapLauncherElasticBed, WithoutItsPitItLeadsOnToALowerPath)
{
    TrapLane lane("- {use: traps/elastic_bed, at: [0.5, 0, 0], with: {pit: false}}", {.gap = 4, .exitHeight = -1.5f});
    EXPECT_TRUE(lane.RunUntilRescued()) << ToString(lane.walker().position());
}

TEST(TrapLauncherElasticBed, IgnoresAShakeWithinHalfASecondOfTheLast)
{
    BedLane lane;
    const RigidBody& sheet = lane.Get<RigidBody>("Sheet");
    // The waits add up: the second shake comes 0.3 s after the first and is ignored, the third 0.6
    // s after it and works. An ignored shake therefore does not start the half second anew.
    for (const auto& [wait, isPushed] : {std::pair{0.0s, true}, {0.3s, false}, {0.3s, true}}) {
        lane.RunFor(wait);
        Jolt(lane.holder);
        lane.RunFrame();
        EXPECT_EQ(sheet.velocity().y < -4, isPushed);
    }
}

TEST(TrapLauncherElasticBed, SpringingBackThrowsToTheDefaultHeight)
{
    BedLane lane;
    ASSERT_TRUE(lane.RunUntilOnBed());
    // Moves the sheet upwards without any shake, so the height cannot come from the input. The
    // apex expected below is -0.5.
    lane.Get<RigidBody>("Sheet").SetVelocity({0, 4, 0});
    EXPECT_NEAR(RunToApex(lane), -1.5f + 1, 0.3f);
}

TEST(TrapLauncherElasticBed, OneShakeThrowsEverybodyOnItButTheDead)
{
    BedLane lane(1);
    // A reference to the bed's live list, so each size below is the current one.
    const auto& falls = lane.Get<ElasticBedPlattform>().initialData;
    ASSERT_TRUE(lane.RunUntil([&] { return falls.size() == 2; }));
    Jolt(lane.holder);
    lane.RunFrames(2);
    EXPECT_TRUE(lane.Walkers()[0]->states->IsInState<Jumping>());
    EXPECT_TRUE(lane.Walkers()[1]->states->IsInState<Jumping>());

    // Asserted because front() on an empty list is undefined. The dead one has to drop out of the
    // list without a shake.
    ASSERT_TRUE(lane.RunUntil([&] { return falls.size() == 1; }));
    falls.front().character->OnOuchingDead(1);
    lane.RunFrames(2);
    EXPECT_TRUE(falls.empty());
}
