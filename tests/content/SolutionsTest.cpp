#include "ShippedLevels.h"
#include "support/Screenshot.h"
#include "support/game/Solution.h"

#include "creatures/CharacterStates.h"
#include "creatures/states/EnteringTeleport.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/render/Camera.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "progression/GameSession.h"

namespace {

constexpr int kZuplets = 4, kSeeds = 3, kControls = 4;

bool IsInPlay()
{
    return LevelCommon::gameState()->gameSubstates->IsInState<PlayingSubstate>();
}

/// Runs to the end of play, and tells how it went.
testing::AssertionResult EndsPerfect(
    TestParty& party, const std::function<void()>& eachFrame = [] {})
{
    std::string deaths;
    party.playing().onZupletDeadEvent.Subscribe(
        [&](ZupletPS4& zuplet) { deaths += fmt::format("; one died at {}", ToString(zuplet.position())); });
    const bool hasEnded = party.RunUntil(
        [&] {
            if (IsInPlay())
                eachFrame();
            return !IsInPlay();
        },
        400s);
    party.playing().onZupletDeadEvent.Clear();

    const int seeds = GameSession::instance->numRescuedSeeds;
    auto result = hasEnded && party.Rescued() == kZuplets && seeds == kSeeds ? testing::AssertionSuccess()
                                                                             : testing::AssertionFailure();
    result << party.Rescued() << " rescued and " << seeds << " seeds" << deaths;
    for (const auto& zuplet : party.Walkers())
        result << "; one is still at " << ToString(zuplet->position());
    return result;
}

bool IsOnScreen(Vec3 point)
{
    const Vec3 seen = Camera::main()->WorldToViewportPoint(point);
    return seen.z > 0 && Rect{0, 0, 1, 1}.Contains(seen.xy());
}

TEST_P(ShippedLevel, IsWonPerfectlyByAnyTeamAndByASlowOne)
{
    struct Team {
        int players;
        std::uint64_t seed;
        float lag;
    };
    // The slowest team shows that no timing window is narrower than its lag.
    for (const auto [players, seed, lag] :
         {Team{2, 1, 0}, {3, 2, 0}, {4, 3, 0}, {2, 4, 0.15f}, {4, 5, 0.15f}, {3, 6, 0.6f}}) {
        TestParty party(GetParam(), Players{players}, {.seed = seed});
        Solution::Play(party, {.lag = lag});
        EXPECT_TRUE(EndsPerfect(party)) << players << " players, seed " << seed << ", lag " << lag;
        ASSERT_TRUE(party.RunUntilResult());
        EXPECT_EQ(GameSession::instance->levelStatus, LevelResult::Completed);
    }
}

TEST_P(ShippedLevel, IsLostWhenNobodyPlays)
{
    TestParty party(GetParam());
    ASSERT_TRUE(party.RunUntilResult(400s));
    EXPECT_EQ(GameSession::instance->levelStatus, LevelResult::Failed);
}

TEST_P(ShippedLevel, NeedsEveryControl)
{
    for (int control = 0; control < kControls; ++control) {
        TestParty party(GetParam(), Players{4});
        Solution::Play(party, {.idleControl = control});
        EXPECT_FALSE(EndsPerfect(party)) << "without control " << control;
    }
}

TEST_P(ShippedLevel, KeepsTheActionInViewForOneToTwoAndAHalfMinutes)
{
    TestParty party(GetParam(), Players{4});
    const double start = Time::now();
    // One complaint for each object is enough.
    std::map<std::string, std::string> complaints;
    const auto complain = [&](const SceneObject& object, std::string_view what) {
        complaints.emplace(object.name(), fmt::format("{} at {} after {:.1f} s", what, ToString(object.position()),
                                                      Time::now() - start));
    };

    Solution::Play(party, {}).onTrapWorked.Subscribe([&](const SceneObject& trap) {
        if (IsInPlay() && !IsOnScreen(trap.position()))
            complain(trap, "worked out of view");
    });
    ASSERT_TRUE(EndsPerfect(party, [&] {
        for (const auto& zuplet : party.Walkers()) {
            const Vec3 feet = zuplet->position();
            const Camera& camera = *Camera::main();
            const float height =
                camera.WorldToViewportPoint(feet + camera.object().up()).y - camera.WorldToViewportPoint(feet).y;
            if (zuplet->states->IsInState<EnteringTeleport>())
                continue;
            if (!IsOnScreen(feet) || !IsOnScreen(feet + Vec3::Up()))
                complain(zuplet->object(), "out of view");
            else if (height < 1.0f / 16)
                complain(zuplet->object(), fmt::format("only 1/{:.1f} of the screen high", 1 / height));
        }
    }));
    EXPECT_EQ(complaints, decltype(complaints)());
    EXPECT_GE(Time::now() - start, 60);
    EXPECT_LE(Time::now() - start, 150);
}

// The pictures go to the build's screenshots folder, for a person to judge.
TEST_P(ShippedLevel, DrawsFromOpeningToResult)
{
    TestParty party(Players{4});
    party.StartLevel(GetParam());
    party.RunFor(3s);
    Screenshot().Save(GetParam() + "_opening");
    party.RunUntilPlaying();
    Solution::Play(party, {});
    for (int shot = 1; shot <= 3; ++shot) {
        party.RunFor(17s);
        Screenshot().Save(fmt::format("{}_play_{}", GetParam(), shot));
    }
    ASSERT_TRUE(party.RunUntilResult());
    party.RunFor(10s);
    Screenshot().Save(GetParam() + "_result");
}

}  // namespace
