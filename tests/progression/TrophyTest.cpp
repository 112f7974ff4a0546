/*
 * Tests the lifetime counters behind the trophies, mostly by letting creatures walk a short
 * generated level. Each test sets a counter just short of its goal, plays until the events have
 * been counted, and asks the shelf how often the trophy was awarded. The counters live in the save
 * data, so they carry on from one level to the next within a test, while the level itself is built
 * anew by Play.
 */
#include "creatures/CharacterState.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "level/results/WinScene.h"
#include "platform/save/SaveHandler.h"
#include "support/game/TestParty.h"
#include "support/game/TrophyShelf.h"

namespace {

class TrophyCounting : public testing::Test, public TestParty {
protected:
    TrophyCounting() : TestParty(Players{2}) {}

    /// A lane on which Zuplets meet these pieces. The door at its end keeps the level from ending.
    void Play(std::string_view pieces)
    {
        // A new number for each call, so that a test which plays several levels never writes the
        // same file twice. In the format string below, doubled braces stand for literal ones, and
        // the single pair takes the pieces; empty pieces give an empty list.
        const std::string level = fmt::format("lane{}", ++numLevels);
        Load("fixtures/waiting_room");
        WriteContent(level + ".yaml", fmt::format(R"(
use: fixtures/level
set:
  World:
    children:
      - {{use: traps/tube_start, name: Start}}
      - {{use: traps/door, name: Door, at: [14, 0, 0]}}
      - {{use: traps/tube_exit, name: Exit, at: [17, 0, 0]}}
      - Walkway: {{points: [Start, Door, Exit]}}
      - {{name: Items, Items: {{}}, children: [{}]}}
)",
                                                  pieces));
        StartLevel(level);
        RunUntilPlaying();
    }

    /// From two short of the goal: the first event only counts, and the second awards the trophy.
    void ExpectAwardAtGoal(int& counter, int goal, Trophies trophy)
    {
        counter = goal - 2;
        ASSERT_TRUE(RunUntil([&] { return counter == goal - 1; }, 60s));
        EXPECT_EQ(shelf.TimesAwarded(trophy), 0);
        ASSERT_TRUE(RunUntil([&] { return counter == goal; }, 60s));
        RunFor(10s);
        EXPECT_EQ(counter, goal);
        EXPECT_EQ(shelf.TimesAwarded(trophy), 1);
    }

    static UserStats& stats() { return SaveHandler::instance->saveData().userStats; }

    TrophyShelf shelf;
    int numLevels = 0;
};

TEST_F(TrophyCounting, Deaths)
{
    Play("{use: traps/volumes/kill, at: [6, 0, 0], with: {size: 1}}");
    ExpectAwardAtGoal(stats().numZupletsKilled, 100, Trophies::ZUPLET_MEMORIAL);
}

TEST_F(TrophyCounting, Seeds)
{
    Play("{use: items/seed, at: [3, 0, 0]}, {use: items/seed, at: [5, 0, 0]}, {use: items/seed, at: [7, 0, 0]}");
    ExpectAwardAtGoal(stats().numSeedsCollected, 100, Trophies::DIGITAL_FARM);
}

// The count goes 24, 25 and 25 over the three levels: the second ouch reaches the goal, and the
// third neither counts nor awards again.
TEST_F(TrophyCounting, OuchesOverSeveralLevels)
{
    stats().numZupletsOuchs = 23;
    for (const int awards : {0, 1, 1}) {
        Play("");
        ZupletPS4& zuplet = FirstWalker();
        RunFor(2s);
        zuplet.currentState().ouch();
        RunFrame();
        EXPECT_EQ(stats().numZupletsOuchs, 24 + awards);
        EXPECT_EQ(shelf.TimesAwarded(Trophies::ZUPLETS_HOPPER), awards);
    }
}

TEST_F(TrophyCounting, TeleportsButNoOtherPowerUp)
{
    // Two power-ups lie on the lane, yet the count must be 1, whatever the counter's name
    // suggests.
    Play("{use: items/extra_speed, at: [2, 0, 0]}, {use: items/teleport, at: [4, 0, 0], with: {to: [2, 0, 0]}}");
    RunFor(12s);
    EXPECT_EQ(stats().numZupletsRescuedWithPowerup, 1);

    Play("{use: items/teleport, at: [3, 0, 0], with: {to: [2, 0, 0]}}, "
         "{use: items/teleport, at: [8, 0, 0], with: {to: [2, 0, 0]}}");
    // Overwrites the 1 from above with 3, so the two teleports of this lane lead to 4 and then 5.
    ExpectAwardAtGoal(stats().numZupletsRescuedWithPowerup, 5, Trophies::BACK_IT_UP);
}

// There is one virus to a level, so the step from 9 to 10 needs a second level and the count kept
// from the first.
TEST_F(TrophyCounting, Viruses)
{
    stats().numVirusKilled = 8;
    for (const int awards : {0, 1}) {
        Play("{use: items/hammer, at: [2, 0, 0]}, {use: viruses/licker, at: [9, 0, 0], rotate: -90}");
        ASSERT_TRUE(RunUntil([&] { return stats().numVirusKilled == 9 + awards; }));
        EXPECT_EQ(shelf.TimesAwarded(Trophies::ANTIVIRUS), awards);
    }
}

TEST_F(TrophyCounting, Gifts)
{
    stats().numGiftsCatched = 48;
    for (const int awards : {0, 1}) {
        Play("{use: items/gift, at: [7, 0, 0]}");
        ASSERT_TRUE(RunUntil([&] { return stats().numGiftsCatched == 49 + awards; }, 120s));
        EXPECT_EQ(shelf.TimesAwarded(Trophies::HAPPY_ZUPBIRTHDAY), awards);
    }
}

TEST_F(TrophyCounting, ThreeMinutesOfDancing)
{
    Play("");
    // The event is raised by hand with a time in seconds, so nobody has to dance. The limit itself
    // counts, 179.9 does not, and a later report must not award twice.
    const auto& report = Get<WinScene>().onPlayersDancingEvent;
    report(179.9f);
    EXPECT_EQ(shelf.TimesAwarded(Trophies::DANCE_CHALLENGE), 0);
    report(180);
    report(181);
    EXPECT_EQ(shelf.TimesAwarded(Trophies::DANCE_CHALLENGE), 1);
}

}  // namespace
