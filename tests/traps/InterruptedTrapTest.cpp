/*
 * Interrupts a walker's crossing of several traps, once by a pause and once by a lost phone, and
 * checks that it stands still meanwhile and is rescued afterwards. Work brings the lane to the
 * moment of interruption as the Crossing describes it, and the test does the rest.
 */
#include "TrapLane.h"

namespace {

// One lane and the moment at which to interrupt it.
struct Crossing {
    const char* pieces;
    LaneShape shape;
    /// The trap to tap once the walker is this far, how often, and how long after that the interruption comes.
    const char* trap;
    float x;
    int taps;
    Duration after;
};

void Work(TrapLane& lane, const Crossing& crossing)
{
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(crossing.x)));
    for (int tap = 0; tap < crossing.taps; ++tap) {
        // Pressed and not released, so the button is still down when the interruption comes.
        lane.HolderOf(crossing.trap).Press();
        lane.RunFor(0.2s);
    }
    lane.RunFor(crossing.after);
}

}  // namespace

TEST(InterruptedTrap, CarriesOnAfterAPauseOrADisconnectionWithTheButtonDown)
{
    const Crossing crossings[] = {
        {"- {use: traps/arrow, with: {branches: [Left, Out]}}\n- {Walkway: {points: [Arrow/Left, [0, 0, 3]]}}",
         {.gap = 1},
         "Arrow",
         -0.6f,
         1,
         0s},
        {"- {use: traps/belt}", {.gap = 4}, "Belt", -3, 1, 1s},
        {"- {use: traps/fan, at: [-0.5, 0, 0]}", {.gap = 3, .exitHeight = 2}, "Fan", -1, 5, 0s},
        {"- {use: traps/cabin, at: [-2, 0, 0]}\n- {use: traps/cabin, at: [2, 0, 0]}", {.gap = 5}, "Cabin", -2, 1, 0s},
        {"- {use: traps/pipe, at: [-3, 0, 0]}\n- {use: traps/pipe, at: [3, 0, 0], rotate: 180}",
         {.gap = 7},
         "Pipe",
         0,
         0,
         0s},
    };
    for (const Crossing& crossing : crossings) {
        for (const bool disconnects : {false, true}) {
            SCOPED_TRACE(testing::Message() << crossing.trap << (disconnects ? ", disconnected" : ", paused"));
            TrapLane lane(crossing.pieces, crossing.shape);
            Work(lane, crossing);
            // The phone that works the trap is the one to be lost. The pipes need no taps, so
            // there any phone will do, and the first is taken.
            TestPhone& phone = crossing.taps > 0 ? lane.HolderOf(crossing.trap).phone : lane.phone(0);

            disconnects ? phone.Leave() : phone.Send(88);
            // A lost phone must stop the clock too, though it may take a while.
            ASSERT_TRUE(lane.RunUntil([] { return Time::scale() == 0; }, 5s));
            lane.RunFrames(2);
            // Noted only once time stands still; the 3 s that follow must not move the walker.
            const Vec3 place = lane.walker().position();
            lane.RunFor(3s);
            EXPECT_TRUE(IsNear(lane.walker().position(), place));

            disconnects ? phone.Join() : phone.Send(88);
            // Nothing is pressed again: the trap has to finish the crossing with what it was given
            // before.
            EXPECT_TRUE(lane.RunUntilRescued());
        }
    }
}
