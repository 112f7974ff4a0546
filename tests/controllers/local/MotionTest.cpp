/*
 * Feeds made-up motion and touch input to the accelerometer, shake, swipe and gyro code and checks
 * what comes out. The smoothing and angular velocity tests hand timestamped samples straight to
 * the calculator, while the others set values on the input system and run frames so that the
 * components pick them up. Directions are mostly written as headings in the horizontal plane, so
 * that expected results can be given in degrees.
 */
#include "controllers/local/AccelerometerCalculator.h"
#include "controllers/local/ShakeDetector.h"
#include "controllers/local/TouchGesture.h"
#include "controllers/protocol/InputMessages.h"
#include "engine/input/InputSystem.h"
#include "support/TestWorld.h"

namespace {

MsgEvtAccelGyroChanged Sample(float timestamp, Vec3 acceleration)
{
    MsgEvtAccelGyroChanged message;
    message.timestamp = timestamp;
    message.acceleration = acceleration;
    return message;
}

Vec3 Heading(float degrees)
{
    return Quat::AngleAxis(degrees, Vec3::Up()) * Vec3::Forward();
}

struct Motion : testing::Test {
    // Must stay the first member: members are initialised in order of declaration, and
    // calculator's initialiser already adds an object to this world.
    TestWorld world;
    InputSystem& devices = Engine::Get<InputSystem>();
    AccelerometerCalculator& calculator =
        *world.Add("- AccelerometerCalculator: {}")->GetComponent<AccelerometerCalculator>();
};

TEST_F(Motion, AFlipOfThePhoneComesThroughInStepsOfTenDegrees)
{
    EXPECT_TRUE(IsNear(calculator.Position(Sample(0, Heading(0))), Heading(0)));
    EXPECT_TRUE(IsNear(calculator.Position(Sample(0.04f, Heading(90))), Heading(90)));
    EXPECT_TRUE(IsNear(calculator.Position(Sample(0, Vec3::Up())), Vec3::Up())) << "stale, so not stored";
    // The stored headings creep from 0 to 10 to 20 degrees although the input jumped to 90 at
    // once, so the mean is taken over 90, 10 and 20. Had the stale Up sample been kept, it would
    // pull this result out of the plane.
    EXPECT_TRUE(IsNear(calculator.Position(Sample(0.08f, Heading(90))), (Heading(90) + Heading(10) + Heading(20)) / 3));

    Vec3 smoothed;
    for (int i = 3; i < 20; ++i)
        smoothed = calculator.Position(Sample(0.04f * i, Heading(90)));
    EXPECT_TRUE(IsNear(smoothed, Heading(90), 0.01f));
}

TEST_F(Motion, ZeroSamplesOppositesAndEqualTimestampsStayFiniteAndPass)
{
    const std::pair<float, Vec3> samples[] = {
        {0, {}}, {0, {}}, {0.01f, {}}, {0.01f, Heading(0)}, {0.01f, Heading(180)}, {0.02f, {}}};
    for (const auto& [timestamp, acceleration] : samples)
        EXPECT_TRUE(calculator.Position(Sample(timestamp, acceleration)).isFinite());
    Vec3 smoothed;
    for (int i = 1; i < 40; ++i)
        smoothed = calculator.Position(Sample(0.04f * i, Vec3::Up()));
    EXPECT_LT(Angle(smoothed, Vec3::Up()), 1);
    EXPECT_GT(smoothed.length(), 0.3f);

    // The loop above ended at a timestamp of 1.56, so going back to 1 needs a cleared history. The
    // four samples then share one timestamp, and a turn over no time must give 0 rather than a
    // division by zero.
    calculator.Clear();
    for (float degrees : {0, 5, 10, 15})
        EXPECT_EQ(calculator.AngularVelocity(Sample(1, Heading(degrees)), Vec3::Up(), Heading(170)), 0);
}

TEST_F(Motion, AngularVelocityIsTheMeanTurnAboutTheAxisWithJumpsHeldBack)
{
    const auto feed = [&](float timestamp, Vec3 acceleration) {
        return calculator.AngularVelocity(Sample(timestamp, acceleration), Vec3::Up(), Heading(170)) * kRadToDeg;
    };
    EXPECT_EQ(feed(0, Heading(0)), 0);
    EXPECT_EQ(feed(0.02f, Heading(4) + Vec3::Up()), 0);
    EXPECT_EQ(feed(0.03f, Vec3::Up()), 0) << "too weak in the plane";
    EXPECT_NEAR(feed(0.04f, Heading(8)), 200, 1);
    // The turn from 8 to 60 degrees is held to 10, which makes 18 degrees in 0.06 s, or 300 per
    // second. The next sample brings the total to 20 degrees in 0.08 s, or 250.
    EXPECT_NEAR(feed(0.06f, Heading(60)), 300, 1);
    EXPECT_NEAR(feed(0.08f, Heading(20)), 250, 1);
}

TEST_F(Motion, AShakeIsAJoltOrTheSKeyButNotGravity)
{
    devices.SetAcceleration({0, -3, 0});
    const auto object = world.Add("- {ShakeDetector: {}, MobileAccelerometerShakeDetector: {}}");
    int shakes = 0;
    object->GetComponent<ShakeDetector>()->onShakeEvent.Subscribe([&] { ++shakes; });
    world.RunFrames(5);
    const auto polled = object->GetComponent<MobileAccelerometerShakeDetector>();
    polled->Init(1.0f / 60, 1, 2);
    devices.SetAcceleration({1.8f, -3, 0});
    world.RunFrame();
    EXPECT_EQ(shakes, 0);
    EXPECT_FALSE(polled->IsShaking());

    devices.SetKey(KeyCode::S, true);
    world.RunFrames(3);
    EXPECT_EQ(shakes, 1);
    // The steady pull of 3 along Y never counted, but the same amount sideways does, once in each
    // of the two frames. The held key had added just one shake in three frames.
    devices.SetAcceleration({3, -3, 0});
    world.RunFrames(2);
    EXPECT_EQ(shakes, 3);
    EXPECT_TRUE(polled->IsShaking());
}

TEST_F(Motion, ASwipeIsFarEnoughAlongItsAxisAndDoesNotRest)
{
    TouchGesture gesture({});
    int direction = 0;
    calculator.StartRoutine(gesture.CheckSwipes([&] { direction = -1; }, [&] { direction = 1; }, false));
    // Only travel along X decides: 150 passes even with 300 of vertical movement, while 100 fails
    // although the whole stroke is about 316 long. Six extra frames of rest are still a swipe and
    // seven are not.
    const struct {
        Vec2 travel;
        int restFrames, direction;
    } swipes[] = {{{-150, 0}, 0, -1}, {{150, 300}, 6, 1}, {{150, 0}, 7, 0}, {{100, 300}, 0, 0}};
    for (const auto& swipe : swipes) {
        direction = 0;
        devices.SetTouch({0, {400, 300}, TouchPhase::Began});
        world.RunFrames(1 + swipe.restFrames);
        devices.SetTouch({0, Vec2{400, 300} + swipe.travel, TouchPhase::Ended});
        world.RunFrames(2);
        EXPECT_EQ(direction, swipe.direction) << ToString(swipe.travel);
    }
}

TEST_F(Motion, GyroRotationFollowsTheDeviceOnItsChosenAxes)
{
    // Numb starts at a yaw of 70 and ends at 0, because a sensibility of 0 scales the device's
    // turn away, yet it keeps its pitch of 20 since X is not applied.
    world.Add("[{name: Full, GyroRotation: {}}, {name: Numb, rotate: [20, 70, 0], GyroRotation: {_sensibility: 0, "
              "_applyX: false}}]");
    devices.SetAttitude(Quat::AngleAxis(-30, Vec3::Forward()));
    world.RunFrames(2);
    EXPECT_TRUE(IsNear(world.Object("Full").forward(), Heading(30)));
    EXPECT_TRUE(IsNear(world.Object("Numb").forward(), Quat::Euler(20, 0, 0) * Vec3::Forward()));
}

}  // namespace
