/*
 * Checks when routines resume, and what ends them, on a Probe that serves as their host. The
 * coroutines of the fixture add to marks when they get past a wait, so the string shows both who
 * resumed and in which order. A test starts routines, runs the world frame by frame and compares
 * marks in between.
 */
#include "engine/scene/Probe.h"

namespace {

class Routines : public testing::Test {
protected:
    // Both parameters are taken by value: the coroutine keeps its copies while it is suspended,
    // when references to the caller's temporaries would dangle.
    template <class Wait>
    Routine Then(Wait wait, std::string mark)
    {
        co_await wait;
        marks += mark;
    }

    // Left to run to its end this gives "anestedb". If the action ends the routine, the code up to
    // the next co_await still runs and adds "a", but the nested routine must not add its mark.
    Routine Do(std::function<void()> action)
    {
        co_await NextFrame();
        action();
        marks += "a";
        co_await Then(std::suspend_never(), "nested");
        co_await NextFrame();
        marks += "b";
    }

    Routine Ends(int count, std::string mark)
    {
        for (int i = 0; i < count; ++i) {
            co_await EndOfFrame();
            marks += mark;
        }
    }

    Routine StartsAtTheEnd()
    {
        co_await EndOfFrame();
        marks += "s";
        host->StartRoutine(Ends(1, "n"));
    }

    TestWorld world{Probe::Registered()};
    // Declared after world, because members are initialised in order and this one is found in that
    // world.
    Ref<Probe> host = world.Add("{name: Host, Probe: {}}")->GetComponent<Probe>();
    std::string marks;
};

TEST_F(Routines, EachWaitEndsOnItsOwnClock)
{
    bool isOpen = false;
    Time::SetScale(0);
    host->StartRoutine(Then(Until([] { return true; }), "u"));
    host->StartRoutine(Then(EndOfFrame(), "e"));
    host->StartRoutine(Then(Seconds(0), "0"));
    // Stays put while the time scale is 0; the routine that waits on this handle can only follow
    // it.
    const RoutineHandle scaled = host->StartRoutine(Then(Seconds(0.5f), "s"));
    host->StartRoutine(Then(scaled, "h"));
    host->StartRoutine(Then(RealSeconds(0.5f), "r"));
    host->StartRoutine(Then(While([&] { return !isOpen; }), "w"));
    // A condition that already holds lets the routine go on within StartRoutine, whereas
    // Seconds(0) still waits for a frame.
    EXPECT_EQ(marks, "u");

    // Half a real second is 30 frames, so "r" is missing after 29 and there after one more.
    world.RunFrames(29);
    EXPECT_EQ(marks, "u0e");
    world.RunFrame();
    EXPECT_EQ(marks, "u0er");

    isOpen = true;
    // Switching off the component does not stop its routines. At scale 2, 15 frames make up the
    // 0.5 scaled seconds.
    host->SetEnabled(false);
    Time::SetScale(2);
    world.RunFrames(15);
    EXPECT_EQ(marks, "u0erwsh");
}

TEST_F(Routines, EveryEndOfAFrameIsHeardAfterFramesThatNobodyWaitedFor)
{
    world.RunFrames(2);
    host->StartRoutine(Ends(3, "e"));
    world.RunFrame();
    EXPECT_EQ(marks, "e");
    world.RunFrames(4);
    EXPECT_EQ(marks, "eee");

    // A wait that begins at the end of a frame is heard at the next one.
    host->StartRoutine(StartsAtTheEnd());
    world.RunFrame();
    EXPECT_EQ(marks, "eees");
    world.RunFrame();
    EXPECT_EQ(marks, "eeesn");
}

TEST_F(Routines, OneMayEndItselfOrItsHost)
{
    RoutineHandle self;
    const std::function<void()> endings[] = {
        [&] { self.Stop(); },
        [&] { host->StopAllRoutines(); },
        [&] {
            host->object().SetActive(false);
            host->object().SetActive(true);
        },
        [&] { DestroyNow(host->object()); },
    };
    // The order matters: the last ending destroys the host, which the earlier rounds need to start
    // their routines.
    for (const auto& ending : endings) {
        marks.clear();
        self = host->StartRoutine(Do(ending));
        world.RunFrames(3);
        EXPECT_EQ(marks, "a");
        EXPECT_FALSE(self.isRunning());
    }
}

TEST_F(Routines, WhoeverWaitsOnAStoppedOneNeverResumes)
{
    const RoutineHandle stopped = host->StartRoutine(Then(Seconds(1), "stopped"));
    host->StartRoutine(Then(stopped, "waiter"));
    stopped.Stop();
    const RoutineHandle finished = host->StartRoutine(Then(NextFrame(), "f"));
    world.RunFor(2s);
    // Stopping a routine that has already finished changes nothing: a wait on it still ends at
    // once, so "late" needs no further frame.
    finished.Stop();
    host->StartRoutine(Then(finished, "late"));
    EXPECT_EQ(marks, "flate");
}

TEST_F(Routines, AFailureEndsTheCallersTooAndNoOthers)
{
    world.ExpectError("Probe on \"Host\" failed in a routine: broken");
    // The exception leaves Do and ends the routine that awaits it, so "caller" is never added.
    host->StartRoutine(Then(Do([] { throw std::runtime_error("broken"); }), "caller"));
    host->StartRoutine(Then(NextFrame(), "other"));
    world.RunFrames(3);
    EXPECT_EQ(marks, "other");
}

}  // namespace
