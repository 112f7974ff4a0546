#include "ShippedLevels.h"
#include "support/game/Solution.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "engine/core/Random.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "phonelink/Client.h"
#include "progression/GameSession.h"
#include "traps/Trap.h"

#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

namespace {

constexpr int kZuplets = 4, kSeeds = 3, kControls = 4;

struct Outcome {
    bool isWon = false;
    bool isPerfect = false;
    int lost = 0;
    double length = 0;  // seconds of play
    std::string deaths;
};

/// A play under way, as a hook sees it before each frame.
struct PlayState {
    TestParty& party;
    Solution& solution;
    int frame;       // since play began
    double elapsed;  // seconds, the same
    /// The level has ended: this is the last call.
    bool isOver;
    const std::string& deaths;
};

/// True ends the play there; it then has no outcome.
using FrameHook = std::function<bool(const PlayState& play)>;

/// Plays the level's solution with that handicap until the level ends, or the hook ends it.
std::optional<Outcome> Play(const std::string& level, int players, std::uint64_t seed,
                            const Solution::Handicap& handicap, const FrameHook& hook = {})
{
    TestParty party(Players{players}, {.seed = seed});
    // The cards, which take no input, would only make each play longer.
    GameSession::instance->showTutorial.assign(GameSession::instance->showTutorial.size(), false);
    party.StartLevel(level);
    party.RunUntilPlaying();
    const double start = Time::now();
    std::string deaths;
    party.playing().onZupletDeadEvent.Subscribe([&](ZupletPS4& zuplet) {
        deaths += fmt::format(" one died at {} after {:.1f} s;", ToString(zuplet.position()), Time::now() - start);
    });
    Solution& solution = Solution::Play(party, handicap);
    int frame = 0;
    bool isCut = false;
    const bool hasEnded = party.RunUntil(
        [&] {
            const bool isOver = !LevelCommon::gameState()->gameSubstates->IsInState<PlayingSubstate>();
            isCut = hook && hook({party, solution, frame++, Time::now() - start, isOver, deaths}) && !isOver;
            return isOver || isCut;
        },
        400s);
    party.playing().onZupletDeadEvent.Clear();
    if (isCut)
        return std::nullopt;
    const double length = Time::now() - start;
    for (const auto& zuplet : party.Walkers())
        deaths += fmt::format(" one is still at {};", ToString(zuplet->position()));
    EXPECT_TRUE(hasEnded) << level << " never ends";
    EXPECT_TRUE(party.RunUntilResult());
    const GameSession& session = *GameSession::instance;
    return Outcome{.isWon = session.levelStatus == LevelResult::Completed,
                   .isPerfect = party.Rescued() == kZuplets && session.numRescuedSeeds == kSeeds,
                   .lost = kZuplets - party.Rescued(),
                   .length = length,
                   .deaths = deaths};
}

/// A play to its end.
Outcome PlayOut(const std::string& level, int players, std::uint64_t seed, const Solution::Handicap& handicap)
{
    return Play(level, players, seed, handicap).value_or(Outcome{});
}

/// How near the nearest Zuplet came to each control's traps, in each tenth of a second of a play.
using Nearness = std::vector<std::array<float, kControls>>;
constexpr double kNearnessStep = 0.1;

std::array<float, kControls> NearestToEachControl(const TestParty& party)
{
    std::array<float, kControls> nearest;
    nearest.fill(std::numeric_limits<float>::infinity());
    const auto walkers = party.Walkers();
    for (const auto& trap : Scenes::FindAll<Trap>())
        if (trap->IsTrapEnabled() && trap->controlIndex >= 0 && trap->controlIndex < kControls)
            for (const auto& walker : walkers) {
                float& least = nearest[static_cast<std::size_t>(trap->controlIndex)];
                least = std::min(least, Distance(walker->position(), trap->object().position()));
            }
    return nearest;
}

/// The play of the solution without stray taps, and when a Zuplet came near each control in it.
struct Baseline {
    Outcome outcome;
    Nearness nearness;
};

constexpr std::uint64_t kStraySeed = 3;

Baseline PlayBaseline(const std::string& level, int players)
{
    Baseline baseline;
    baseline.outcome = Play(level, players, kStraySeed, {}, [&](const PlayState& play) {
                           if (play.elapsed >= static_cast<double>(baseline.nearness.size()) * kNearnessStep)
                               baseline.nearness.push_back(NearestToEachControl(play.party));
                           return false;
                       }).value_or(Outcome{});
    return baseline;
}

/// What a stray tap at one moment came to.
struct Tried {
    double at = 0;
    int lost = 0;
    bool hasEnded = true;
    /// It was stopped once it could no longer cost more than the worst before it: it costs `lost` at most.
    bool isCut = false;
    std::string deaths;
};

/// The part of a stray's play that runs on in a copy of the process, up to what it comes to, which it writes to
/// `report` before it leaves without a word: the process's files and the test's results are the parent's. It
/// returns only on a failure to write.
[[noreturn]] void ReportAndLeave(int report, Tried tried)
{
    const std::string text = fmt::format("{} {:d} {:d}{}", tried.lost, tried.hasEnded, tried.isCut, tried.deaths);
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(report, text.data() + written, text.size() - written);
        if (count <= 0)
            _exit(2);
        written += static_cast<std::size_t>(count);
    }
    _exit(0);
}

Tried ReadReport(int report, double at)
{
    std::string text;
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = read(report, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(count));
    std::istringstream in(text);
    Tried tried{.at = at, .hasEnded = false, .deaths = " its play stopped without a word"};
    int hasEnded = 0, isCut = 0;
    if (in >> tried.lost >> hasEnded >> isCut) {
        tried.hasEnded = hasEnded != 0;
        tried.isCut = isCut != 0;
        tried.deaths.clear();
        std::getline(in, tried.deaths);
    }
    return tried;
}

/// Plays a stray tap on that control at each of those moments, each in a play of its own from the start.
std::vector<Tried> PlayStraysApart(const std::string& level, int players, int control,
                                   const std::deque<double>& moments)
{
    std::vector<Tried> tried;
    for (const double at : moments) {
        bool isSlipped = false;
        const Outcome outcome = Play(level, players, kStraySeed, {}, [&](const PlayState& play) {
                                    if (!isSlipped && play.elapsed >= at) {
                                        play.solution.SlipNow(control);
                                        isSlipped = true;
                                    }
                                    return false;
                                }).value_or(Outcome{});
        tried.push_back({.at = at, .lost = outcome.lost, .deaths = outcome.deaths});
    }
    return tried;
}

enum class Measure { EachMoment, TheWorst };

/// The same in one play without stray taps that goes on to each moment in turn and there copies itself, process and
/// all. The copy plays the stray tap on to the end, so that no play does again what the one before it did. For the
/// worst, a copy stops as soon as it cannot cost more than the worst before it, and the copies stop at the first
/// moment that costs every Zuplet.
std::vector<Tried> PlayStraysInCopies(const std::string& level, int players, int control,
                                      const std::deque<double>& moments, Measure measure)
{
    std::vector<Tried> tried;
    int worst = -1;
    std::size_t next = 0;
    std::optional<int> report;  // in a copy
    Tried copy;
    Play(level, players, kStraySeed, {}, [&](const PlayState& play) {
        if (report) {
            if (play.isOver) {
                copy.lost = kZuplets - play.party.Rescued();
                copy.deaths = play.deaths;
                for (const auto& zuplet : play.party.Walkers())
                    copy.deaths += fmt::format(" one is still at {};", ToString(zuplet->position()));
                ReportAndLeave(*report, copy);
            }
            const int unsaved = kZuplets - play.party.Rescued();
            if (measure == Measure::TheWorst && unsaved <= worst) {
                copy.lost = unsaved;
                copy.isCut = true;
                ReportAndLeave(*report, copy);
            }
            // Before RunUntil's own limit.
            if (play.elapsed > 390) {
                copy.hasEnded = false;
                copy.deaths = " it never ended";
                ReportAndLeave(*report, copy);
            }
            return false;
        }
        if (next == moments.size() || (measure == Measure::TheWorst && worst >= kZuplets))
            return true;
        if (play.elapsed < moments[next])
            return false;
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0)
            throw std::runtime_error("no pipe to a copy of the play");
        std::cout.flush();
        std::fflush(nullptr);
        // A save on its way is written by a thread that the copy would not have.
        Engine::Get<phonelink::Client>().FinishStoring();
        const pid_t child = fork();
        if (child < 0)
            throw std::runtime_error("the play cannot be copied");
        if (child == 0) {
            close(ends[0]);
            report = ends[1];
            copy = {.at = moments[next]};
            play.solution.SlipNow(control);
            return false;
        }
        close(ends[1]);
        tried.push_back(ReadReport(ends[0], moments[next]));
        worst = std::max(worst, tried.back().lost);
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ++next;
        return false;
    });
    return tried;
}

std::string Describe(const std::vector<Solution::Stray>& strays)
{
    std::string text;
    for (const auto& [control, at] : strays)
        text += fmt::format(" control {} at {:.2f} s;", control, at);
    return text;
}

/// The lags tried, in seconds, from the narrowest window that a later world may have. Past the last the level is taken
/// to have no timing to speak of.
constexpr std::array kLags{0.6f, 0.8f, 1.0f, 1.2f, 1.5f, 2.0f, 3.0f};

/// How hard a level is, by two figures that play measures.
struct Hardness {
    /// The latest that every phone can be, of the lags tried, with the solution still won perfectly.
    float window = 0;
    /// The most Zuplets that one stray tap costs, on each control.
    std::array<int, kControls> strayCosts{};

    /// The most Zuplets that one stray tap costs, on any control.
    int strayCost() const { return std::ranges::max(strayCosts); }
};

/// What the measures below find for each level, which the table of the campaign in the page on levels lists. Within a
/// world the levels get harder from the first to the last by these figures, and the measures hold each level to them,
/// so that neither the order nor the table can drift from what play shows. The first world must besides have wide
/// windows and cheap mistakes throughout.
const std::map<std::string, Hardness> kRecorded{
    {"move_1", {3.0f, {0, 0, 0, 0}}},  {"move_2", {3.0f, {0, 1, 0, 1}}},  {"move_3", {3.0f, {0, 1, 1, 0}}},   //
    {"heat_1", {1.2f, {0, 0, 2, 2}}},  {"heat_2", {1.0f, {1, 0, 1, 1}}},  {"heat_3", {0.6f, {3, 2, 2, 4}}},   //
    {"cold_1", {1.2f, {1, 3, 2, 3}}},  {"cold_2", {1.2f, {2, 4, 1, 0}}},  {"cold_3", {0.6f, {0, 1, 1, 2}}},   //
    {"still_1", {0.8f, {1, 1, 1, 0}}}, {"still_2", {0.8f, {0, 0, 3, 0}}}, {"still_3", {0.8f, {1, 4, 3, 3}}},  //
};

/// The latest that every phone can be, of those tried, with the solution still won perfectly, and what went wrong
/// at the next lag.
float NarrowestWindow(const std::string& level, int players, std::string& failure)
{
    float window = 0;
    for (const float lag : kLags) {
        const Outcome outcome = PlayOut(level, players, 11, {.lag = lag});
        if (!outcome.isPerfect) {
            failure = fmt::format(" {:.1f} s late:{}", lag, outcome.deaths);
            break;
        }
        window = lag;
    }
    return window;
}

/// Whether a stray tap on that control at that moment can meet a Zuplet: one that its player puts back a second later
/// changes the trap for a few seconds at most, and only a Zuplet that comes near it meanwhile can notice.
bool CanMeetAZuplet(const Nearness& nearness, int control, double at)
{
    constexpr double kBefore = 0.5,
                     kAfter = 6;  // seconds: the trap's own moving, the putting back, and its moving back
    constexpr float kReach = 6;   // tiles from the trap's middle: its length, a throw, a few steps
    const auto first = static_cast<std::size_t>(std::max(0.0, (at - kBefore) / kNearnessStep));
    const auto last = std::min(nearness.size(), static_cast<std::size_t>((at + kAfter) / kNearnessStep) + 1);
    for (std::size_t sample = first; sample < last; ++sample)
        if (nearness[sample][static_cast<std::size_t>(control)] <= kReach)
            return true;
    return false;
}

/// The moments of the baseline at which a stray tap on that control can meet a Zuplet: one every step, from a start
/// that differs from control to control.
std::deque<double> MomentsToTry(const Baseline& baseline, int control, double step)
{
    RandomStream dice(static_cast<std::uint64_t>(7 + control));
    std::deque<double> moments;
    for (double at = step * dice.Value(); at < baseline.outcome.length; at += step)
        if (CanMeetAZuplet(baseline.nearness, control, at))
            moments.push_back(at);
    return moments;
}

constexpr int kMeasuredParty = 3;

/// The sanitizers make each play several times slower, and look for faults of memory rather than of the levels, so
/// there the measures play less: every third moment, only in the first world, and only the recorded window. The
/// release build measures every level in full and holds it to the record.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUPLETS_TEST_SANITIZED 1
#endif
#endif
#ifdef ZUPLETS_TEST_SANITIZED
constexpr bool kSanitized = true;
constexpr double kStrayStep = 1.5;
#else
constexpr bool kSanitized = false;
constexpr double kStrayStep = 0.5;
#endif

// The figure goes into the page on levels, whose table of the campaign lists it.
TEST_P(ShippedLevel, NoWindowIsNarrowerThanRecorded)
{
    ASSERT_TRUE(kRecorded.contains(GetParam())) << "no figures recorded";
    const Hardness& recorded = kRecorded.at(GetParam());
    if constexpr (kSanitized) {
        const Outcome late = PlayOut(GetParam(), kMeasuredParty, 11, {.lag = recorded.window});
        EXPECT_TRUE(late.isPerfect) << "every phone " << recorded.window << " s late:" << late.deaths;
        return;
    }
    std::string failure = " never";
    const float window = NarrowestWindow(GetParam(), kMeasuredParty, failure);
    std::cout << fmt::format("{}: narrowest window {:.1f} s (lost at{})\n", GetParam(), window, failure);
    EXPECT_GE(window, IsInFirstWorld() ? 1.0f : 0.6f);
    // A level that has changed may have changed its place in its world's order: once the figures measured are right,
    // they go into the record and the table, and the order is checked again.
    EXPECT_EQ(window, recorded.window) << "the window recorded";
}

/// A control of a level that is measured stray tap by stray tap: every level in the release build, and the first
/// world in the sanitized one.
class MeasuredControl : public ShippedLevelControl {
public:
    static std::vector<std::string> Levels()
    {
        if (kSanitized)
            return FirstWorldLevels();
        std::vector<std::string> levels;
        for (const auto& world : ListedWorlds())
            levels.insert(levels.end(), world.begin(), world.end());
        return levels;
    }
};

// A stray tap every half second on each control, wherever a Zuplet can notice it. Each control is a test of its own,
// so that they spread over the processors. The most that one costs is the record, which goes into the page on levels;
// the sanitized build, which tries fewer moments and only in the first world, may find less.
TEST_P(MeasuredControl, AStrayTapOnItCostsWhatIsRecorded)
{
    ASSERT_TRUE(kRecorded.contains(level())) << "no figures recorded";
    const int recorded = kRecorded.at(level()).strayCosts[static_cast<std::size_t>(control())];
    const Baseline baseline = PlayBaseline(level(), kMeasuredParty);
    ASSERT_TRUE(baseline.outcome.isPerfect) << baseline.outcome.deaths;
    const std::deque<double> moments = MomentsToTry(baseline, control(), kStrayStep);
    const std::vector<Tried> tried = PlayStraysInCopies(level(), kMeasuredParty, control(), moments, Measure::TheWorst);
    Tried worst{.deaths = " none"};
    for (const Tried& each : tried) {
        EXPECT_TRUE(each.hasEnded) << "a stray tap at " << each.at << " s:" << each.deaths;
        if (each.lost > worst.lost)
            worst = each;
    }
    std::cout << fmt::format("{}, control {}: one stray tap costs up to {} (at {:.2f} s:{}); {} of {} moments "
                             "tried\n",
                             level(), control(), worst.lost, worst.at, worst.deaths, tried.size(), moments.size());
    if (kSanitized)
        EXPECT_LE(worst.lost, recorded) << "a stray tap at " << worst.at << " s:" << worst.deaths;
    else
        EXPECT_EQ(worst.lost, recorded) << "a stray tap at " << worst.at << " s:" << worst.deaths;
}

INSTANTIATE_TEST_SUITE_P(Levels, MeasuredControl,
                         testing::Combine(testing::ValuesIn(MeasuredControl::Levels()), testing::Range(0, kControls)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

/// A level and one of its controls, on which the measure's copies of a play are held to plays of their own.
class StrayCopies : public ShippedLevelControl {
public:
    static std::vector<std::tuple<std::string, int>> Controls()
    {
        if (kSanitized)
            return {{"move_2", 1}};
        return {{"move_2", 1}, {"heat_2", 2}};
    }
};

// A copy of the process must play on exactly as a play of its own from the start would: the same Zuplets lost, at the
// same places and times. Tried on a sample of moments spread over the whole play, on controls whose traps the Zuplets
// crowd. The sanitized build, which measures only the first world, tries a first-world control at fewer moments.
TEST_P(StrayCopies, PlayOnAsPlaysOfTheirOwn)
{
    const std::deque<double> every = MomentsToTry(PlayBaseline(level(), kMeasuredParty), control(), 0.5);
    std::deque<double> sample;
    constexpr std::size_t kSample = kSanitized ? 3 : 10;
    for (std::size_t i = 0; i < kSample && i < every.size(); ++i)
        sample.push_back(every[i * every.size() / kSample]);
    const std::vector<Tried> copied =
        PlayStraysInCopies(level(), kMeasuredParty, control(), sample, Measure::EachMoment);
    const std::vector<Tried> apart = PlayStraysApart(level(), kMeasuredParty, control(), sample);
    ASSERT_EQ(copied.size(), apart.size());
    ASSERT_FALSE(copied.empty());
    for (std::size_t i = 0; i < copied.size(); ++i) {
        EXPECT_EQ(copied[i].lost, apart[i].lost) << "a stray tap at " << apart[i].at << " s";
        EXPECT_EQ(copied[i].deaths, apart[i].deaths) << "a stray tap at " << apart[i].at << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, StrayCopies, testing::ValuesIn(StrayCopies::Controls()), [](const auto& info) {
    return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
});

/// Whether a level asks at least as much of its players as another: a narrower window, which every play needs, or the
/// same window and a stray tap that costs as much or more.
bool IsNoEasier(const Hardness& level, const Hardness& other)
{
    return level.window < other.window || (level.window == other.window && level.strayCost() >= other.strayCost());
}

bool IsHarder(const Hardness& level, const Hardness& other)
{
    return level.window < other.window || (level.window == other.window && level.strayCost() > other.strayCost());
}

// Within each world no level is easier than the one before, and the last is harder than the first. The first world
// forgives throughout.
TEST(Difficulty, GrowsWithinEachWorld)
{
    const auto& worlds = ListedWorlds();
    ASSERT_GT(worlds.size(), 1u);
    for (const std::string& level : worlds.front()) {
        ASSERT_TRUE(kRecorded.contains(level)) << level << " has no figures recorded";
        EXPECT_GE(kRecorded.at(level).window, 1.0f) << level;
        EXPECT_LE(kRecorded.at(level).strayCost(), 1) << level;
    }
    for (const auto& world : worlds) {
        std::vector<Hardness> figures;
        for (const std::string& level : world) {
            ASSERT_TRUE(kRecorded.contains(level)) << level << " has no figures recorded";
            figures.push_back(kRecorded.at(level));
        }
        for (std::size_t next = 1; next < world.size(); ++next)
            EXPECT_TRUE(IsNoEasier(figures[next], figures[next - 1])) << world[next] << " after " << world[next - 1];
        EXPECT_TRUE(IsHarder(figures.back(), figures.front()))
            << world.back() << " is no harder than " << world.front();
    }
}

/// A level of the first world with so many phones.
class FirstWorldParty : public testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(FirstWorldParty, IsWonWithAStrayTapOnEachControlAndWithEveryPhoneASecondLate)
{
    const auto& [level, players] = GetParam();
    const double length = PlayOut(level, players, 1, {}).length;
    constexpr int kTries = 20;
    for (std::uint64_t seed = 1; seed <= kTries; ++seed) {
        RandomStream dice(seed * 31 + static_cast<std::uint64_t>(players));
        std::vector<Solution::Stray> strays;
        for (int control = 0; control < kControls; ++control)
            strays.push_back({control, dice.Range(0.0f, static_cast<float>(length))});
        const Outcome outcome = PlayOut(level, players, seed, {.strays = strays});
        EXPECT_TRUE(outcome.isWon) << "seed " << seed << ", " << outcome.lost << " lost after stray taps on"
                                   << Describe(strays) << outcome.deaths;
    }
    EXPECT_TRUE(PlayOut(level, players, 2, {.lag = 1.0f}).isPerfect) << "every phone a second late";
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstWorldParty,
                         testing::Combine(testing::ValuesIn(FirstWorldLevels()), testing::Values(2, 3, 4)),
                         [](const auto& info) {
                             return fmt::format("{}_{}phones", std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
