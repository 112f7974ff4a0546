#include "ShippedLevels.h"
#include "support/game/Solution.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "engine/core/Random.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "progression/GameSession.h"

namespace {

constexpr int kZuplets = 4, kSeeds = 3, kControls = 4;

struct Outcome {
    bool isWon = false;
    bool isPerfect = false;
    int lost = 0;
    double length = 0;  // seconds of play
    std::string deaths;
};

/// Plays the level's solution with that handicap until the level ends.
Outcome Play(const std::string& level, int players, std::uint64_t seed, const Solution::Handicap& handicap)
{
    TestParty party(level, Players{players}, {.seed = seed});
    const double start = Time::now();
    std::string deaths;
    party.playing().onZupletDeadEvent.Subscribe([&](ZupletPS4& zuplet) {
        deaths += fmt::format(" one died at {} after {:.1f} s;", ToString(zuplet.position()), Time::now() - start);
    });
    Solution::Play(party, handicap);
    const bool hasEnded =
        party.RunUntil([] { return !LevelCommon::gameState()->gameSubstates->IsInState<PlayingSubstate>(); }, 400s);
    const double length = Time::now() - start;
    party.playing().onZupletDeadEvent.Clear();
    for (const auto& zuplet : party.Walkers())
        deaths += fmt::format(" one is still at {};", ToString(zuplet->position()));
    EXPECT_TRUE(hasEnded) << level << " never ends";
    EXPECT_TRUE(party.RunUntilResult());
    const GameSession& session = *GameSession::instance;
    return {.isWon = session.levelStatus == LevelResult::Completed,
            .isPerfect = party.Rescued() == kZuplets && session.numRescuedSeeds == kSeeds,
            .lost = kZuplets - party.Rescued(),
            .length = length,
            .deaths = deaths};
}

std::string Describe(const std::vector<Solution::Stray>& strays)
{
    std::string text;
    for (const auto& [control, at] : strays)
        text += fmt::format(" control {} at {:.1f} s;", control, at);
    return text;
}

/// The lags tried, in seconds, from the narrowest window that a later world may have. Past the last the level is taken
/// to have no timing to speak of.
constexpr std::array kLags{0.6f, 0.8f, 1.0f, 1.2f, 1.5f, 2.0f, 3.0f};

/// How hard a level is, by two figures that play measures.
struct Hardness {
    /// The latest that every phone can be, of the lags tried, with the solution still won perfectly.
    float window = 0;
    /// The most Zuplets that one stray tap costs.
    int strayCost = 0;
};

/// What the measure below finds for each level after the first world, which the table of the campaign in the page on
/// levels lists. Within a world the levels get harder from the first to the last by these figures, and the measure
/// holds each level to them, so that neither the order nor the table can drift from what play shows. The first world
/// is held instead to wide windows and cheap mistakes throughout.
const std::map<std::string, Hardness> kRecorded{
    {"heat_1", {1.2f, 2}},  {"heat_2", {1.0f, 2}},  {"heat_3", {0.6f, 3}},   //
    {"cold_1", {1.2f, 0}},  {"cold_2", {1.2f, 0}},  {"cold_3", {0.6f, 1}},   //
    {"still_1", {0.8f, 1}}, {"still_2", {0.8f, 2}}, {"still_3", {0.8f, 3}},  //
};

/// The latest that every phone can be, of those tried, with the solution still won perfectly, and what went wrong
/// at the next lag.
float NarrowestWindow(const std::string& level, int players, std::string& failure)
{
    float window = 0;
    for (const float lag : kLags) {
        const Outcome outcome = Play(level, players, 11, {.lag = lag});
        if (!outcome.isPerfect) {
            failure = fmt::format(" {:.1f} s late:{}", lag, outcome.deaths);
            break;
        }
        window = lag;
    }
    return window;
}

TEST_P(ShippedLevel, OneStrayTapCostsLittleAndNoWindowIsNarrow)
{
    constexpr int kPlayers = 3, kMoments = 5;
    const double length = Play(GetParam(), kPlayers, 3, {}).length;
    RandomStream dice(5);
    int worst = 0;
    std::string worstAt = " none";
    for (int control = 0; control < kControls; ++control)
        for (int moment = 0; moment < kMoments; ++moment) {
            // One moment in each fifth of the play, so that no stretch of it goes untried.
            const float at = static_cast<float>((moment + dice.Value()) * length / kMoments);
            const std::vector<Solution::Stray> strays{{control, at}};
            const Outcome outcome = Play(GetParam(), kPlayers, 3, {.strays = strays});
            if (outcome.lost > worst) {
                worst = outcome.lost;
                worstAt = Describe(strays) + outcome.deaths;
            }
        }
    std::string failure = " never";
    const float window = NarrowestWindow(GetParam(), kPlayers, failure);
    std::cout << fmt::format("{}: narrowest window {:.1f} s (lost at{}), one stray tap costs up to {} (at{})\n",
                             GetParam(), window, failure, worst, worstAt);
    if (IsInFirstWorld()) {
        EXPECT_LE(worst, 1) << "a stray tap on" << worstAt;
        EXPECT_GE(window, 1.0f);
        return;
    }
    EXPECT_GE(window, 0.6f);
    // A level that has changed may have changed its place in its world's order: once the figures measured are right,
    // they go into the record and the table, and the order is checked again.
    ASSERT_TRUE(kRecorded.contains(GetParam())) << "no figures recorded";
    const Hardness& recorded = kRecorded.at(GetParam());
    EXPECT_EQ(window, recorded.window) << "the window recorded";
    EXPECT_EQ(worst, recorded.strayCost) << "the stray cost recorded";
}

// Within each world after the first, no level has a wider window than the one before or a cheaper stray tap, and the
// last is harder than the first by one of them at least.
TEST(Difficulty, GrowsWithinEachWorldAfterTheFirst)
{
    const auto& worlds = ListedWorlds();
    ASSERT_GT(worlds.size(), 1u);
    for (const auto& world : std::span(worlds).subspan(1)) {
        std::vector<Hardness> figures;
        for (const std::string& level : world) {
            ASSERT_TRUE(kRecorded.contains(level)) << level << " has no figures recorded";
            figures.push_back(kRecorded.at(level));
        }
        for (std::size_t next = 1; next < world.size(); ++next) {
            EXPECT_LE(figures[next].window, figures[next - 1].window) << world[next] << " after " << world[next - 1];
            EXPECT_GE(figures[next].strayCost, figures[next - 1].strayCost)
                << world[next] << " after " << world[next - 1];
        }
        EXPECT_TRUE(figures.back().window < figures.front().window ||
                    figures.back().strayCost > figures.front().strayCost)
            << world.back() << " is no harder than " << world.front();
    }
}

/// A level of the first world with so many phones.
class FirstWorldParty : public testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(FirstWorldParty, IsWonWithAStrayTapOnEachControlAndWithEveryPhoneASecondLate)
{
    const auto& [level, players] = GetParam();
    const double length = Play(level, players, 1, {}).length;
    constexpr int kTries = 20;
    for (std::uint64_t seed = 1; seed <= kTries; ++seed) {
        RandomStream dice(seed * 31 + static_cast<std::uint64_t>(players));
        std::vector<Solution::Stray> strays;
        for (int control = 0; control < kControls; ++control)
            strays.push_back({control, dice.Range(0.0f, static_cast<float>(length))});
        const Outcome outcome = Play(level, players, seed, {.strays = strays});
        EXPECT_TRUE(outcome.isWon) << "seed " << seed << ", " << outcome.lost << " lost after stray taps on"
                                   << Describe(strays) << outcome.deaths;
    }
    EXPECT_TRUE(Play(level, players, 2, {.lag = 1.0f}).isPerfect) << "every phone a second late";
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstWorldParty,
                         testing::Combine(testing::ValuesIn(FirstWorldLevels()), testing::Values(2, 3, 4)),
                         [](const auto& info) {
                             return fmt::format("{}_{}phones", std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
