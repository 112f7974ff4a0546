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

/// The latest that every phone can be, of those tried, with the solution still won perfectly.
float NarrowestWindow(const std::string& level, int players)
{
    float window = 0;
    for (const float lag : kLags) {
        if (!Play(level, players, 11, {.lag = lag}).isPerfect)
            break;
        window = lag;
    }
    return window;
}

// The figures go into the page on levels, whose table of the campaign lists them.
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
    const float window = NarrowestWindow(GetParam(), kPlayers);
    std::cout << fmt::format("{}: narrowest window {:.1f} s, one stray tap costs up to {} (at{})\n", GetParam(), window,
                             worst, worstAt);
    if (IsInFirstWorld()) {
        EXPECT_LE(worst, 1) << "a stray tap on" << worstAt;
        EXPECT_GE(window, 1.0f);
    } else {
        EXPECT_GE(window, 0.6f);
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
