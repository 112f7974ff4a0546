/*
 * Runs whole parties against the host and turns broken rules into test failures. Host builds one
 * party, runs a script on it and adds its time to the tally that the runs of a test share. One
 * test riots in each level, in the rewards and in the credits; the other mixes good play and
 * mischief, seed after seed, for as long as the settings ask. After the mischief, two calm phones
 * must still get a level going.
 */
#include "engine/data/ContentRoots.h"
#include "party/MonkeyParty.h"
#include "party/Setting.h"
#include "progression/GameProgression.h"
#include "progression/WorldServer.h"

namespace {

using Progress = MonkeyParty::Progress;

/// Runs the script on a party of its own, and says where that stood if anything went wrong.
void Host(int seed, Progress progress, Tally& tally, const std::function<void(MonkeyParty&)>& script)
{
    SCOPED_TRACE(fmt::format("seed {}", seed));
    MonkeyParty party(seed, progress, tally);
    try {
        script(party);
    } catch (const std::runtime_error& fault) {
        // Caught while the party is alive, so that Report can describe the state in which the rule
        // broke.
        ADD_FAILURE() << fault.what() << "\n" << party.Report();
    }
    tally["seconds"] += static_cast<int>(Time::unscaledNow());
}

/// One run of the host, in which two well-behaved phones take over after each round.
void HoldEvening(int seed, int rounds, Duration round, Tally& tally)
{
    // Seeds 0, 4, 8 and so on start a new game; the others have nearly everything unlocked.
    Host(seed, seed % 4 == 0 ? Progress::NewGame : Progress::AllButTheCredits, tally, [&](MonkeyParty& party) {
        for (int i = 0; i < rounds; ++i) {
            party.Carouse(round);
            // A failed ASSERT leaves only this lambda, so Host still adds the seconds.
            ASSERT_TRUE(party.HandOverToTwo()) << party.Report();
        }
    });
}

void ExpectEverySceneIn(const Tally& tally)
{
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "content/scenes")) {
        // The stem loses only the last extension, so a solution's file keeps ".solution" and can
        // be told apart.
        const std::string scene = file.path().stem();
        // The loading screen is part of every fade.
        if (!scene.ends_with(".solution") && scene != "loading")
            EXPECT_TRUE(tally.contains("scene " + scene)) << "The party never reached " << scene;
    }
}

TEST(Monkey, RiotsInEveryScene)
{
    Tally tally;
    Host(1, Progress::AllButTheCredits, tally, [](MonkeyParty& party) {
        const auto worlds = GameProgression::instance->_allWorlds;
        party.Riot(6s);
        for (int world = 0; world < std::ssize(worlds); ++world) {
            for (int level = 0; level < worlds[world]->numLevels(); ++level) {
                // The riot before may have left anything behind, so two calm phones take over and
                // walk to the next level.
                ASSERT_TRUE(party.HandOverToTwo() && party.GoTo({world, level})) << party.Report();
                party.Riot(10s);
            }
        }
        ASSERT_TRUE(party.HandOverToTwo()) << party.Report();
    });
    Host(2, Progress::AllButTheCredits, tally, [](MonkeyParty& party) {
        // From the last level of the first world, calm play has to lead on to the rewards and then
        // to the credits, with a riot in each.
        const int lastLevel = GameProgression::instance->_allWorlds.front()->numLevels() - 1;
        ASSERT_TRUE(party.HandOverToTwo() && party.GoTo({0, lastLevel})) << party.Report();
        for (const char* scene : {"Rewards", "Credits"}) {
            ASSERT_TRUE(party.PlayOnUntil(scene)) << party.Report();
            party.Riot(6s);
        }
        ASSERT_TRUE(party.HandOverToTwo()) << party.Report();
    });
    ExpectEverySceneIn(tally);
}

TEST(Monkey, CannotStopTheParty)
{
    const int hours = Setting("ZUPLETS_MONKEY_HOURS", 0);
    const int firstSeed = Setting("ZUPLETS_MONKEY_SEED", 0);
    Tally tally;
    // Without a number of hours there is one short evening of two one-minute rounds.
    if (hours == 0)
        return HoldEvening(firstSeed, 2, 1min, tally);

    // Adds up the time on the hosts' own clocks. It is checked between evenings, so the last one
    // may go beyond the goal.
    for (int seed = firstSeed; tally["seconds"] < hours * 3600; ++seed) {
        HoldEvening(seed, 8, 2min, tally);
        fmt::print("Seed {} is over: {:.1f} hours so far\n", seed, tally["seconds"] / 3600.0);
        // Shows the progress at once, even when the output goes to a file.
        std::fflush(stdout);
    }
    for (const auto& [what, count] : tally)
        fmt::print("{:8} {}\n", count, what);
    // Chance decides where these parties go, so a shorter run is not expected to reach every
    // scene.
    if (hours >= 5)
        ExpectEverySceneIn(tally);
}

}  // namespace
