/*
 * Drums on a fan at given rates and checks who it lifts, how high, and what it leaves on a
 * creature that has gone. The fan stands in a gap whose far side is 2 higher, so only a walker
 * that is lifted can reach the exit. What counts is the rate of taps, which the fan takes from the
 * last half second.
 */
#include "traps/flow/TrapFan.h"

#include "TrapLane.h"
#include "creatures/virus/VirusPS4.h"
#include "engine/physics/BoxCollider.h"
#include "support/Screenshot.h"

namespace {

constexpr auto kFan = "- {use: traps/fan, at: [-0.5, 0, 0]}";
constexpr LaneShape kStep{.gap = 3, .exitHeight = 2};

/// Taps at that rate until the condition holds.
bool Drum(TrapLane& lane, double tapsASecond, const std::function<bool()>& condition, Duration limit)
{
    // The first tap comes at once, and the condition is watched between taps. At 5 a second for
    // 1.5 s there are at most 8 taps.
    for (int tap = 0; tap < limit.count() * tapsASecond; ++tap) {
        lane.HolderOf("Fan").Tap();
        if (lane.RunUntil(condition, Duration(1 / tapsASecond)))
            return true;
    }
    return false;
}

std::function<bool()> WalkerAbove(const TrapLane& lane, float y)
{
    // Holds the lane by reference, so the condition must not outlive it.
    return [&lane, y] { return lane.walker().position().y > y; };
}

}  // namespace

TEST(TrapFan, LiftsAWalkerOntoTheLedgeOnlyWithQuickTaps)
{
    for (const double rate : {1.0, 4.0, 7.0, 60.0}) {
        SCOPED_TRACE(rate);
        TrapLane lane(kFan, kStep);
        ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(-2)));
        const bool isUp = Drum(lane, rate, WalkerAbove(lane, 1.95f), 3s);
        // One tap a second is too slow. The walker then neither gets across nor dies.
        EXPECT_EQ(isUp, rate > 1);
        EXPECT_EQ(lane.RunUntilRescued(), isUp);
        EXPECT_EQ(lane.Dead(), 0);
    }
}

TEST(TrapFan, LiftsAWalkerWhoIsAlreadyOnItWhenTheTapsBegin)
{
    // The fan must also catch a walker that has had time to stop or turn on it.
    for (const Duration late : {0.4s, 0.9s, 1.4s}) {
        SCOPED_TRACE(late.count());
        TrapLane lane(kFan, kStep);
        ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(-1.3f)));
        lane.RunFor(late);
        ASSERT_TRUE(Drum(lane, 5, WalkerAbove(lane, 1.95f), 1.5s));
        EXPECT_TRUE(lane.RunUntilRescued());
    }
}

TEST(TrapFan, GetsACrowdUp)
{
    TrapLane lane(kFan, {.gap = 3, .exitHeight = 2, .spawnTime = 1.2f});
    lane.RunFor(4.5s);
    ASSERT_TRUE(Drum(
        lane, 5,
        [&] {
            const auto walkers = lane.Walkers();
            return std::any_of(walkers.begin(), walkers.end(),
                               [](const auto& walker) { return walker->position().y > 1; });
        },
        20s));
    Screenshot().Save("fan");
    EXPECT_TRUE(Drum(
        lane, 5, [&] { return lane.Rescued() == 4; }, 40s));
}

TEST(TrapFan, KicksAVirusButNeverLiftsIt)
{
    TrapLane lane(std::string(kFan) + "\n- {use: viruses/stomper, at: [-2, 0, 0], rotate: 90}", kStep);
    const VirusPS4& virus = lane.Get<VirusPS4>();
    // A kick of 0.1 must come within 10 s, but 2 s more of the same drumming may not bring it to
    // 0.6.
    EXPECT_TRUE(Drum(
        lane, 7, [&] { return virus.position().y > 0.1f; }, 10s));
    EXPECT_FALSE(Drum(
        lane, 7, [&] { return virus.position().y > 0.6f; }, 2s));
}

TEST(TrapFan, CountsTheTapsOfTheLastHalfSecondAlsoThroughAPause)
{
    TrapLane lane(kFan, kStep);
    Drum(
        lane, 20, [] { return false; }, 0.3s);
    // Six taps in 0.3 s all lie within the half second, which makes 12 a second. With game time
    // stopped the taps still grow old, and after 0.6 s none is left.
    EXPECT_EQ(lane.Get<TrapFan>().tapRate(), 12);
    Time::SetScale(0);
    lane.RunFor(0.6s);
    EXPECT_EQ(lane.Get<TrapFan>().tapRate(), 0);
}

TEST(TrapFan, LetsGoOfACreatureThatDiesInIt)
{
    TrapLane lane(kFan, kStep);
    ASSERT_TRUE(Drum(lane, 4, WalkerAbove(lane, 0.5f), 10s));
    // The fan slows a creature by drag, which would go on acting on the body if the fan didn't
    // take it off again.
    ASSERT_GT(lane.walker().rigidBody()->drag(), 0);
    lane.walker().OnFallingDead(2);
    lane.RunFrames(2);
    EXPECT_EQ(lane.walker().rigidBody()->drag(), 0);
    EXPECT_FALSE(lane.walker().bInFan);
}

TEST(TrapFan, StillLiftsAtItsLowerBoundAndEndsAtACeiling)
{
    TrapLane lane("- {use: traps/fan, at: [-0.5, 0, 0], set: {LowerBound.at: [0, 0.1, 0]}}\n"
                  "- {name: Lid, at: [-0.5, 2, 0], layer: TrapFloor, BoxCollider: {size: [3, 0.4, 3]}}",
                  kStep);
    EXPECT_TRUE(Drum(lane, 4, WalkerAbove(lane, 0.5f), 10s));
    // The lid is 0.4 thick around y = 2, so its underside is at 1.8 and the column ends there.
    // Once it is gone the column grows to its full 2.1.
    EXPECT_NEAR(lane.Get<BoxCollider>("Column").size().y, 1.8f, 0.01f);
    lane.Object("Lid").SetActive(false);
    lane.RunFrames(3);
    EXPECT_FLOAT_EQ(lane.Get<BoxCollider>("Column").size().y, 2.1f);
}
