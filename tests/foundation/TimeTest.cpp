/*
 * Checks delayed actions, routines, the countdown timer and the control of the time scale by
 * running simulated time in measured steps. Two small coroutines do the counting: one counts after
 * a delay, the other once a routine it waits for is over, so a test can tell finished work from a
 * finished wait. Tests that need AsyncUtils or TimeScaler start from a ServiceWorld, the others
 * from a bare TestWorld.
 */
#include "foundation/ServiceWorld.h"
#include "foundation/time/TimeScaleInterpolator.h"
#include "foundation/time/TimeScaler.h"
#include "foundation/time/Timer.h"

namespace {

// The count is a pointer because it is raised long after the call has returned, so the variable
// behind it must live as long as the routine may run.
Routine CountAfter(float seconds, int* count)
{
    co_await Seconds(seconds);
    ++*count;
}

Routine CountWhenDone(Routine routine, int* count)
{
    co_await routine;
    ++*count;
}

}  // namespace

TEST(AsyncUtils, DelayedActionsWaitOnScaledTimeAndDieWithTheScene)
{
    ServiceWorld world;
    int delayed = 0;
    world.async().DelayedAction([&] { ++delayed; }, 0);
    // Even a delay of 0 does not run the action inside the call; it comes within the next few
    // frames.
    EXPECT_EQ(delayed, 0);
    world.RunFrames(4);
    EXPECT_EQ(delayed, 1);

    TimeScaler::instance->Pause();
    const RoutineHandle aborted = world.async().DelayedAction([&] { ++delayed; }, 0.5f);
    // Four times the delay goes by, but at scale 0 none of it counts, so the action is still
    // pending when the scene changes below.
    world.RunFor(2s);
    TimeScaler::instance->Resume();

    int atEndOfFrame = 0;
    world.async().DoNextFrame([&] { ++atEndOfFrame; });
    // Adding to the scene counts as a scene change: it drops the pending delayed action but not
    // the one from DoNextFrame. The 2 s that follow at normal speed would be enough for the 0.5 s
    // action, so an unchanged count shows it is really gone.
    world.Add("[{name: Another}]");
    world.RunFrame();
    EXPECT_EQ(atEndOfFrame, 1);
    world.RunFor(2s);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(world.CountLogged("Aborting delayed actions because scene was changed."), 1);
    EXPECT_FALSE(aborted.isRunning());
}

TEST(AsyncUtils, RunsRoutinesSideBySideOrInTurn)
{
    ServiceWorld world;
    AsyncUtils& async = world.async();
    int steps = 0, parallel = 0, series = 0;
    async.StartRoutine(
        CountWhenDone(async.CoStartRoutinesParallel(CountAfter(1, &steps), CountAfter(2, &steps)), &parallel));
    std::vector<Routine> turns;
    turns.push_back(CountAfter(1, &steps));
    turns.push_back(CountAfter(2, &steps));
    // The pair in parallel ends after 2 s, the pair in series after 1 + 2 = 3 s. Single steps
    // therefore fall at 1 s (twice), 2 s and 3 s, and the checks at 1.5, 2.5 and 3.5 s read 2, 3
    // and 4 steps.
    async.StartRoutine(CountWhenDone(async.CoStartRoutinesSeries(std::move(turns)), &series));

    world.RunFor(1.5s);
    EXPECT_EQ(std::tuple(steps, parallel, series), std::tuple(2, 0, 0));
    world.RunFor(1s);
    EXPECT_EQ(std::tuple(steps, parallel, series), std::tuple(3, 1, 0));
    world.RunFor(1s);
    EXPECT_EQ(std::tuple(steps, parallel, series), std::tuple(4, 1, 1));
}

TEST(AsyncUtils, ParallelRoutinesOutliveWhoeverWaitsForThem)
{
    ServiceWorld world;
    int steps = 0;
    // Stops the waiting routine as soon as it has started; the inner one still counts after its
    // second.
    world.async().StartRoutine(world.async().CoStartRoutinesParallel(CountAfter(1, &steps))).Stop();
    world.RunFor(2s);
    EXPECT_EQ(steps, 1);
}

TEST(AsyncUtils, ATimeOutCutsOffOnlyTheRoutineThatOverruns)
{
    ServiceWorld world;
    AsyncUtils& async = world.async();
    int quick = 0, slow = 0, wentOn = 0;
    async.StartRoutine(CountWhenDone(async.StartRoutineWithTimeout(CountAfter(0.2f, &quick), 1), &wentOn));
    // Cut off at 1 s, so slow stays 0 well past its 2 s, yet the routine waiting for it goes on
    // and raises wentOn to 2.
    async.StartRoutine(CountWhenDone(async.StartRoutineWithTimeout(CountAfter(2, &slow), 1), &wentOn));
    world.RunFor(0.5s);
    EXPECT_EQ(wentOn, 1);
    world.RunFor(3s);
    EXPECT_EQ(std::tuple(quick, slow, wentOn), std::tuple(1, 0, 2));
}

TEST(Timer, ShowsItsTimeRoundedUpAndTimesOutOnce)
{
    TestWorld world;
    Timer& timer = *world.Add("[{Timer: {}}]")->GetComponent<Timer>();
    // Seconds are rounded up before they are split into minutes: 125.2 becomes 126, shown as 2:06,
    // and 59.01 becomes 60, shown as 1:00 and not 0:60.
    for (const auto& [seconds, text] :
         {std::pair{125.2f, "2:06"}, {59.01f, "1:00"}, {9.5f, "0:10"}, {600.f, "10:00"}, {0.f, "0:00"}}) {
        timer.Reset(seconds);
        EXPECT_EQ(timer.ToString(), text);
    }

    int timeOuts = 0;
    timer.onTimeOutEvent.Subscribe([&] { ++timeOuts; });
    timer.SetFields("{format: OnlySecs}");
    EXPECT_EQ(timer.ToString(), "0");
    timer.Reset(61.5f);
    timer.Pause();
    world.RunFor(2s);
    EXPECT_EQ(timer.ToString(), "62");
    timer.Resume();
    // Longer than the 61.5 s left, to show that the time stops at exactly 0 and the event does not
    // repeat.
    world.RunFor(63s);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(timer.time, 0);
}

TEST(TimeScaler, DoubleSpeedLiftsAPauseAndAPauseEndsDoubleSpeed)
{
    ServiceWorld world;
    TimeScaler& scaler = *TimeScaler::instance;
    // Reads the scale two frames after a change, so that the checks do not demand that it take
    // effect at once.
    const auto settledScale = [&] {
        world.RunFrames(2);
        return Time::scale();
    };
    scaler.Pause();
    EXPECT_EQ(settledScale(), 0);
    scaler._x2 = true;
    EXPECT_EQ(settledScale(), 2);
    scaler._x2 = false;
    // Back to 1 and not to 0: double speed ended the earlier pause for good instead of covering
    // it.
    EXPECT_EQ(settledScale(), 1);
    scaler._x2 = true;
    scaler.Pause();
    EXPECT_EQ(settledScale(), 0);
    scaler.SetDefault(0.5f);
    scaler.Resume();
    // The new default, set during the pause, is what Resume returns to. A double speed that had
    // outlived the pause would show here.
    EXPECT_EQ(settledScale(), 0.5f);

    auto& easer =
        *world.Add("[{TimeScaleInterpolator: {_interpolationTime: 0.2}}]")->GetComponent<TimeScaleInterpolator>();
    easer.InterpolateToTarget(0.25f);
    ASSERT_TRUE(world.RunUntil([&] { return !easer.interpolating(); }));
    EXPECT_EQ(settledScale(), 0.25f);
}

TEST(FirstFrameDeltaCorrector, CapsOneFrameAndLeaves)
{
    TestWorld world;
    const Ref<SceneObject> corrector = world.Add("[{FirstFrameDeltaCorrector: {_pauseUntilStabilize: true}}]");
    world.RunFrame(0.09);
    EXPECT_LE(Time::delta(), 0.033f);
    EXPECT_FALSE(corrector);
    world.RunFrame(0.09);
    // The second long frame comes through whole, since the corrector went with the first.
    EXPECT_FLOAT_EQ(Time::delta(), 0.09f);
}
