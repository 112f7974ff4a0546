/*
 * Works each kind of trap in rounds while walkers die, the game pauses, a phone drops out or a
 * virus comes by. A kind gives the pieces, the lane's shape and the x at which a walker is on the
 * trap, and both tests run for each kind. Every kind names its trap Trap, which is how the shared
 * code finds it. The checks are general: positions stay finite, and in the first test all four
 * Zuplets are accounted for.
 */
#include "Gestures.h"
#include "creatures/virus/VirusPS4.h"
#include "level/ZupletsLevel.h"
#include "traps/Trap.h"

#include <fmt/core.h>

// What can go wrong on any trap, tried on every one that a phone works.

namespace {

struct Kind {
    std::string name;
    std::string pieces;
    LaneShape shape;
    /// A walker that has come this far is on the trap, or over it.
    float on;
};

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

Kind Single(const std::string& name, LaneShape shape, float on, std::string_view fields = "")
{
    // The text ends with a line break because the virus test appends another piece to it. With no
    // fields a comma is left before the brace, which YAML allows.
    return {name, fmt::format("- {{use: traps/{}, name: Trap, {}}}\n", name, fields), shape, on};
}

/// Works whichever widget the trap has, and waits a little.
void Work(TrapLane& lane, int round)
{
    const Holder holder = lane.HolderOf("Trap");
    switch (lane.Get<Trap>("Trap")._controlType) {
    case WidgetType::Spin:
        // Turns one and a half rounds, forwards in even rounds and back in odd ones, so that the
        // trap is worked both ways.
        Crank(lane, holder, round % 2 == 0 ? 540 : -540, 1.2s);
        LetGoOfWheel(lane, holder);
        break;
    case WidgetType::Slide:
        Pull(lane, holder, 0.8f);
        LetGoOfSlider(holder);
        break;
    case WidgetType::Tap:
        // Five taps 0.15 s apart come at nearly 7 a second, fast enough for a fan to lift.
        for (int tap = 0; tap < 5; ++tap) {
            holder.Tap();
            lane.RunFor(0.15s);
        }
        break;
    default: Turn(holder, 1);
    }
    // Unevenly, so as not to fall into step with a walker's rounds or rock a belt's riders for ever.
    lane.RunFor(1.3s + round % 7 * 0.7s);
}

class TrapMishap : public testing::TestWithParam<Kind> {};

}  // namespace

TEST_P(TrapMishap, ADeathAPauseAndALostPhoneInMidUseLeaveNobodyStuck)
{
    LaneShape shape = GetParam().shape;
    shape.spawnTime = 3;
    TrapLane lane(GetParam().pieces, shape);
    // With nothing to reach, the crushed Zuplet can't put the level's goal out of reach.
    lane.Get<ZupletsLevel>()._minimumZupletsRescuedToWin = 0;
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(GetParam().on)));
    lane.walker().OnCrushed(0);

    // Ends as soon as all four are rescued or dead; 40 rounds are the limit for one that is stuck.
    // The first round is followed by a pause and the second by a lost phone.
    for (int round = 0; round < 40 && lane.Rescued() + lane.Dead() < 4; ++round) {
        Work(lane, round);
        if (round < 2)
            Interrupt(lane, lane.HolderOf("Trap"), round == 0 ? Interruption::Pause : Interruption::LostPhone);
        for (const auto& walker : lane.Walkers())
            ASSERT_TRUE(walker->position().isFinite());
    }
    EXPECT_EQ(lane.Rescued() + lane.Dead(), 4);
    lane.RunFor(1s);
    // A rider that died or left without being counted off would still show here.
    EXPECT_EQ(lane.Get<Trap>("Trap")._numZuplets, 0);
}

TEST_P(TrapMishap, AVirusMeetsItWithoutAnError)
{
    TrapLane lane(GetParam().pieces + "- {use: viruses/licker, at: [-4, 0, 0], rotate: 90, with: {speed: 1.5}}",
                  GetParam().shape);
    const VirusPS4& virus = lane.Get<VirusPS4>();
    ASSERT_TRUE(lane.RunUntil([&] { return virus.position().x >= GetParam().on; }, 10s));
    for (int round = 0; round < 4; ++round) {
        Work(lane, round);
        EXPECT_TRUE(virus.position().isFinite());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TrapMishap,
    testing::Values(Single("elevator", {.gap = 2, .exitHeight = 3}, -0.05f),
                    Single("spring", {.gap = 3, .exitHeight = 2}, -1.4f, "at: [-1, 0, 0]"),
                    Single("elastic_bed", {.gap = 5}, -0.8f), Single("turntable", {.gap = 5}, 0, "with: {heading: 90}"),
                    Single("pistons", {.gap = 4}, -0.5f), Single("belt", {.gap = 4}, 0, "with: {forwards: true}"),
                    Single("fan", {.gap = 3, .exitHeight = 2}, -0.7f, "at: [-0.5, 0, 0]"),
                    Kind{"arrow",
                         "- {use: traps/arrow, name: Trap}\n- {Walkway: {points: [Trap/Left, [0, 0, 3]]}}\n",
                         {.gap = 1},
                         -0.2f},
                    Kind{"cabin",
                         "- {use: traps/cabin, name: Trap, at: [-2, 0, 0]}\n- {use: traps/cabin, at: [2, 0, 0]}\n",
                         {.gap = 5},
                         -2.2f}),
    testing::PrintToStringParamName());
