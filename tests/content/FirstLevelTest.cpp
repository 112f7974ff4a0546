/*
 * Plays the first level from start to result: once with planned taps, where all four Zuplets must
 * be rescued, and once with random ones, where none may die.
 */
#include "support/game/TestParty.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "engine/core/Random.h"
#include "level/substates/PlayingSubstate.h"

namespace {

constexpr std::array kTraps{"Gate", "Bridge", "Block", "LastGate"};

TEST(FirstLevel, IsWonByOneTapOnEachControlAndAlsoWithTheBridgeLeftOpen)
{
    for (const std::string_view forgotten : {"", "Bridge"}) {
        TestParty party("move_1");
        for (const char* trap : kTraps)
            if (trap != forgotten)
                party.HolderOf(trap).Tap();
        ASSERT_TRUE(party.RunUntilResult());
        EXPECT_EQ(party.Rescued(), 4) << forgotten;
    }
}

TEST(FirstLevel, CostsNoLifeWhenEverybodyTapsAtRandom)
{
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        TestParty party("move_1", Players{4}, {.seed = seed});
        // Subscribed before any time is played, so that no death goes unseen.
        party.playing().onZupletDeadEvent.Subscribe([&](ZupletPS4& zuplet) {
            ADD_FAILURE() << "one died at " << ToString(zuplet.position()) << " with seed " << seed;
        });
        RandomStream dice(seed);
        // Each call plays on for 0.1 to 1 s and is false until there is a result, so one tap falls
        // between calls.
        while (!party.RunUntilResult(Duration(dice.Range(0.1f, 1.0f))))
            party.HolderOf(kTraps[dice.Next() % kTraps.size()]).Tap();
    }
}

}  // namespace
