#include "ShippedLevels.h"
#include "support/Screenshot.h"
#include "support/game/Solution.h"

#include "creatures/CharacterStates.h"
#include "creatures/states/EnteringTeleport.h"
#include "creatures/states/Walking.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/controls_usage/ControlsUsage.h"
#include "level/hud/PlayerIndicator.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "progression/GameSession.h"
#include "traps/Trap.h"
#include "traps/volumes/TubeExit.h"

namespace {

constexpr int kZuplets = 4, kSeeds = 3, kControls = kShippedControls;
/// The first level shows a card for each of its traps and for its pick-ups before it opens.
constexpr Duration kOpeningLimit = 60s;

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

/// Counts, over the opening flight, the frames in which a trap's badge cuts into another badge or hides another trap.
/// A badge is taken as the discs of its photos and of its pointer, as drawn, with their animation; a trap as the point
/// where it stands and the middle of what is drawn of it.
class BadgeWatch {
public:
    explicit BadgeWatch(const TestParty& watched) : party(watched)
    {
        for (const auto& trap : Scenes::FindAll<Trap>()) {
            std::optional<Bounds> drawn;
            for (const auto& part : trap->object().GetComponentsInChildren<MeshRenderer>()) {
                const Bounds bounds = part->bounds();
                drawn = drawn ? Bounds{Min(drawn->min, bounds.min), Max(drawn->max, bounds.max)} : bounds;
            }
            if (!drawn)
                continue;
            // Where it stands on the path, and the middle of what is drawn. A badge may touch the end of a long
            // bridge without anybody mistaking it.
            for (const Vec3 point : {trap->object().position(), drawn->center()})
                spots[PieceOf(trap->object())].push_back(point);
        }
    }

    void Look()
    {
        const SceneObject& overview = party.Get<ControlsUsage::NPlayers>().object();
        if (!overview.activeInHierarchy() || party.Object("Countdown").activeInHierarchy())
            return;
        std::vector<Seen> seen;
        for (const auto& badge : Scenes::FindAll<PlayerIndicator>())
            if (badge->isShown())
                seen.push_back(SeenOf(*badge));
        for (const Seen& badge : seen)
            shown.insert(badge.name);
        for (auto one = seen.begin(); one != seen.end(); ++one) {
            for (auto other = std::next(one); other != seen.end(); ++other)
                if (Overlap(one->discs, other->discs))
                    ++frames[fmt::format("the badges of {} and {} overlap", one->name, other->name)];
            for (const auto& [piece, points] : spots)
                if (!one->pieces.contains(piece) &&
                    std::ranges::any_of(points, [&](Vec3 point) { return Covers(one->discs, point); }))
                    ++frames[fmt::format("{}'s badge hides {}", one->name, piece)];
        }
    }

    /// Each fault, with the frames that it lasted, if it lasted longer than the camera takes to sweep past it.
    std::vector<std::string> Faults() const
    {
        // A quarter of a second: long enough for the camera to carry a badge across a trap on its way, too short for
        // anybody to read the wrong badge as that trap's.
        constexpr int kSweep = 15;
        std::vector<std::string> faults;
        for (const auto& [fault, count] : frames)
            if (count > kSweep)
                faults.push_back(fmt::format("{} for {} frames", fault, count));
        return faults;
    }

    /// The traps whose badges came up.
    std::set<std::string> shown;

private:
    struct Disc {
        Vec2 center;
        float radius;
    };
    struct Seen {
        std::string name;
        std::set<std::string> pieces;  // its own: a badge may stand for two traps
        std::vector<Disc> discs;
    };

    /// The name that the level gives to the piece that this object is part of.
    static std::string PieceOf(const SceneObject& object)
    {
        Ref<const SceneObject> piece = &object;
        while (piece->parent() && piece->parent()->name() != "World")
            piece = piece->parent();
        return piece->name();
    }

    static Seen SeenOf(const PlayerIndicator& badge)
    {
        Seen seen{PieceOf(badge.traps.back()->object()), {}, {}};
        for (const auto& trap : badge.traps)
            seen.pieces.insert(PieceOf(trap->object()));
        const UiCanvas& canvas = *badge.GetComponentInParents<UiCanvas>();
        for (const auto& image : badge.object().GetComponentsInChildren<UiImage>()) {
            const SceneObject& part = image->object();
            if (!part.activeInHierarchy() || (part.name() != "Frame" && part.name() != "Pointer"))
                continue;
            const Rect rect = UiRect::Of(part);
            const Vec2 middle = rect.center();
            const float radius = std::min(rect.width, rect.height) / 2;
            const Vec2 center = canvas.WorldToScreen(part.TransformPoint({middle.x, middle.y, 0}));
            const Vec2 edge = canvas.WorldToScreen(part.TransformPoint({middle.x + radius, middle.y, 0}));
            seen.discs.push_back({center, (edge - center).length()});
        }
        return seen;
    }

    static bool Overlap(const std::vector<Disc>& some, const std::vector<Disc>& others)
    {
        return std::ranges::any_of(some, [&](const Disc& one) {
            return std::ranges::any_of(others, [&](const Disc& other) {
                return (one.center - other.center).length() < one.radius + other.radius;
            });
        });
    }

    static bool Covers(const std::vector<Disc>& discs, Vec3 point)
    {
        const Vec3 seen = Camera::main()->WorldToScreenPoint(point);
        return seen.z > 0 && std::ranges::any_of(discs, [&](const Disc& disc) {
                   return (seen.xy() - disc.center).length() < disc.radius;
               });
    }

    const TestParty& party;
    std::map<std::string, std::vector<Vec3>> spots;
    std::map<std::string, int> frames;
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

// The physics steps fall differently against the frames depending on how many frames came before the level, and
// that moves every throw and landing a little. A Zuplet that lands where two ways part at right angles then goes
// either way.
TEST_P(ShippedLevel, IsWonPerfectlyWhateverFramesCameBefore)
{
    // Five physics steps take six frames.
    constexpr int kStepPhases = 6;
    for (int before = 0; before < kStepPhases; ++before) {
        TestParty party(Players{3});
        party.RunFrames(before);
        party.StartLevel(GetParam());
        party.RunUntilPlaying();
        Solution::Play(party, {});
        EXPECT_TRUE(EndsPerfect(party)) << before << " frames before";
    }
}

// One phone alone on a slow connection shifts its player against the others, which an even lag never does: a script
// that works its trap at a fixed moment after another player's then finds that trap not yet moved.
TEST_P(ShippedLevelControl, IsWonPerfectlyWhenItsPhoneAloneIsLate)
{
    constexpr float kLag = 0.6f;
    std::uint64_t seed = 7 + 3 * control();
    // With two, the late phone holds a second control, which lags beside the first.
    for (const int players : {4, 4, 2}) {
        TestParty party(level(), Players{players}, {.seed = ++seed});
        Solution::Play(party, {.lag = kLag, .lateControl = control()});
        EXPECT_TRUE(EndsPerfect(party)) << players << " players, seed " << seed;
    }
}

TEST_P(ShippedLevel, IsLostWhenNobodyPlays)
{
    TestParty party(GetParam());
    ASSERT_TRUE(party.RunUntilResult(400s));
    EXPECT_EQ(GameSession::instance->levelStatus, LevelResult::Failed);
}

// A control that only fetches the last seed would leave its holder idle for most of the level. So past the first level,
// which forgives, a control left idle has to cost a Zuplet, and past the first world, where a stray tap may cost no
// more than one Zuplet and so a level asks for few, the solution works each control again and again.
TEST_P(ShippedLevel, NeedsEveryControlThroughout)
{
    for (int control = 0; control < kControls; ++control) {
        TestParty party(GetParam(), Players{4});
        Solution::Play(party, {.idleControl = control});
        const testing::AssertionResult ended = EndsPerfect(party);
        if (IsFirst())
            EXPECT_FALSE(ended) << "without control " << control;
        else
            EXPECT_LT(party.Rescued(), kZuplets) << "without control " << control << ": " << ended.message();
    }

    if (IsInFirstWorld())
        return;
    constexpr int kEnoughWork = 3;
    TestParty party(GetParam(), Players{4});
    std::map<int, int> worked;
    Solution::Play(party, {}).onTrapWorked.Subscribe(
        [&](const SceneObject& trap) { ++worked[party.HolderOf(trap.name()).control]; });
    ASSERT_TRUE(EndsPerfect(party));
    for (int control = 0; control < kControls; ++control)
        EXPECT_GE(worked[control], kEnoughWork) << "control " << control;
}

TEST_P(ShippedLevel, KeepsTheActionInViewForOneToTwoAndAHalfMinutes)
{
    TestParty party(Players{4});
    party.StartLevel(GetParam());
    party.RunFrames(2);
    Onlooker onlooker(party);
    ASSERT_TRUE(party.RunUntil(
        [&] {
            onlooker.LookAtOpening();
            return IsInPlay();
        },
        kOpeningLimit));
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

TEST_P(ShippedLevel, OpensWithEachBadgeClearOfTheOthersAndOfOtherTraps)
{
    // With two players, some badges carry one photo instead of two.
    for (const int players : {4, 2}) {
        TestParty party(Players{players});
        party.StartLevel(GetParam());
        BadgeWatch watch(party);
        ASSERT_TRUE(party.RunUntil(
            [&] {
                watch.Look();
                return IsInPlay();
            },
            kOpeningLimit));
        EXPECT_EQ(watch.Faults(), std::vector<std::string>()) << players << " players";
        EXPECT_EQ(watch.shown.size(), Scenes::FindAll<PlayerIndicator>().size())
            << "badges shown, " << players << " players";
    }
}

// The pictures go to the build's screenshots folder, for a person to judge.
TEST_P(ShippedLevel, DrawsFromOpeningToResult)
{
    TestParty party(Players{4});
    party.StartLevel(GetParam());
    // Past the tutorial cards, if there are any, which nobody here touches a phone to skip.
    ASSERT_TRUE(party.RunUntil(
        [&] {
            const auto overview = Scenes::Find<ControlsUsage::NPlayers>();
            return overview && overview->object().activeInHierarchy();
        },
        60s));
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
