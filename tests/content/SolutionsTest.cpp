#include "ShippedLevels.h"
#include "support/Screenshot.h"
#include "support/game/Solution.h"

#include "creatures/CharacterStates.h"
#include "creatures/states/EnteringTeleport.h"
#include "creatures/states/Walking.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRect.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/controls_usage/ControlsUsage.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "progression/GameSession.h"
#include "traps/Trap.h"
#include "traps/volumes/TubeExit.h"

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

/// Watches the picture while a level plays, and notes the first thing that is wrong with each object.
class Onlooker {
public:
    explicit Onlooker(const TestParty& watched) : party(watched)
    {
        for (const char* name : {"ZupletsUI", "NextZuplet", "PropItem", "SeedsUI", "TimerUI"})
            hud.push_back(party.Object(name).GetComponent<UiRect>());
        for (const auto& trap : Scenes::FindAll<Trap>())
            pieces.push_back(trap->object());
        for (const auto& exit : Scenes::FindAll<TubeExit>())
            pieces.push_back(exit->object());
    }

    void LookAtOpening()
    {
        const SceneObject& overview = party.Get<ControlsUsage::NPlayers>().object();
        constexpr float kSlidingIn = 0.8f;  // seconds, in which the camera also settles after a tutorial card
        if (!overview.activeInHierarchy() || (overviewAge += Time::delta()) < kSlidingIn)
            return;
        for (const auto& piece : pieces)
            if (Covers(*overview.GetComponent<UiRect>(), piece->position()))
                Complain(*piece, "behind the overview");
    }

    void LookAtPlay()
    {
        for (const auto& zuplet : party.Walkers())
            if (!zuplet->states->IsInState<EnteringTeleport>())
                LookAtWalker(zuplet->object(), zuplet->states->IsInState<Walking>());
    }

    void LookAtPiece(const SceneObject& piece)
    {
        Vec3 top = piece.position();
        for (const auto& part : piece.GetComponentsInChildren<MeshRenderer>())
            top.y = std::max(top.y, part->bounds().max.y);
        if (!IsClear(piece.position()) || !IsClear(top))
            Complain(piece, "needed while out of view or under the HUD");
    }

    std::map<std::string, std::string> complaints;

private:
    void LookAtWalker(const SceneObject& walker, bool isWalking)
    {
        constexpr float kComingUp = 4;  // three seconds of walking
        const Vec3 feet = walker.position();
        const Camera& camera = *Camera::main();
        const float height =
            camera.WorldToViewportPoint(feet + camera.object().up()).y - camera.WorldToViewportPoint(feet).y;
        // At the top of a leap it may pass behind the HUD for a moment.
        const auto isSeen = [&](Vec3 point) { return isWalking ? IsClear(point) : IsOnScreen(point); };
        if (!isSeen(feet) || !isSeen(feet + Vec3::Up()))
            Complain(walker, "out of view or under the HUD");
        else if (height < 1.0f / 16)
            Complain(walker, fmt::format("only 1/{:.1f} of the screen high", 1 / height));
        for (const auto& piece : pieces)
            if (Distance(piece->position(), feet) < kComingUp)
                LookAtPiece(*piece);
    }

    static bool Covers(const UiRect& panel, Vec3 point)
    {
        return panel.ContainsScreenPoint(Camera::main()->WorldToScreenPoint(point).xy());
    }

    static bool IsOnScreen(Vec3 point)
    {
        const Vec3 seen = Camera::main()->WorldToViewportPoint(point);
        return seen.z > 0 && Rect{0, 0, 1, 1}.Contains(seen.xy());
    }

    bool IsClear(Vec3 point) const
    {
        constexpr float kPlayerBar = 0.11f;  // of the screen's height
        return IsOnScreen(point) && Camera::main()->WorldToViewportPoint(point).y > kPlayerBar &&
               std::ranges::none_of(hud, [point](const auto& panel) { return Covers(*panel, point); });
    }

    void Complain(const SceneObject& object, std::string_view what)
    {
        complaints.emplace(object.name(),
                           fmt::format("{} at {}, {} on the screen, after {:.1f} s", what, ToString(object.position()),
                                       ToString(Camera::main()->WorldToViewportPoint(object.position())),
                                       Time::now() - start));
    }

    const TestParty& party;
    const double start = Time::now();
    float overviewAge = 0;
    std::vector<Ref<UiRect>> hud;
    std::vector<Ref<SceneObject>> pieces;
};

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

// One phone alone on a slow connection shifts its player against the others, which an even lag never does: a script
// that works its trap at a fixed moment after another player's then finds that trap not yet moved.
TEST_P(ShippedLevel, IsWonPerfectlyWhenOnePhoneAloneIsLate)
{
    constexpr float kLag = 0.6f;
    std::uint64_t seed = 7;
    for (int control = 0; control < kControls; ++control)
        // With two, the late phone holds a second control, which lags beside the first.
        for (const int players : {4, 4, 2}) {
            TestParty party(GetParam(), Players{players}, {.seed = ++seed});
            Solution::Play(party, {.lag = kLag, .lateControl = control});
            EXPECT_TRUE(EndsPerfect(party)) << players << " players, control " << control << " late, seed " << seed;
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
    TestParty party(Players{4});
    party.StartLevel(GetParam());
    party.RunFrames(2);
    Onlooker onlooker(party);
    ASSERT_TRUE(party.RunUntil([&] {
        onlooker.LookAtOpening();
        return IsInPlay();
    }));
    party.RunFrame();

    const double start = Time::now();
    Solution::Play(party, {}).onTrapWorked.Subscribe([&](const SceneObject& trap) {
        if (IsInPlay())
            onlooker.LookAtPiece(trap);
    });
    ASSERT_TRUE(EndsPerfect(party, [&] { onlooker.LookAtPlay(); }));
    EXPECT_EQ(onlooker.complaints, decltype(onlooker.complaints)());
    EXPECT_GE(Time::now() - start, 60);
    EXPECT_LE(Time::now() - start, 150);
}

// The pictures go to the build's screenshots folder, for a person to judge.
TEST_P(ShippedLevel, DrawsFromOpeningToResult)
{
    TestParty party(Players{4});
    party.StartLevel(GetParam());
    // Past the tutorial card, if there is one.
    ASSERT_TRUE(party.RunUntil([&] {
        const auto overview = Scenes::Find<ControlsUsage::NPlayers>();
        return overview && overview->object().activeInHierarchy();
    }));
    party.RunFor(3.8s);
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
