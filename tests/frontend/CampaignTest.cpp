#include "MenuParty.h"

#include "creatures/generation/ZupletSkin.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/effects/SceneFader.h"
#include "frontend/album/StickerData.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/hud/PushNotifications.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"
#include "support/Screenshot.h"
#include "support/UiChecks.h"
#include "support/game/Solution.h"

#include <gmock/gmock.h>

namespace {

/// The game as it is shipped, on a computer that has never run it. The test only reads; all that it does, phones do.
class Evening : public MenuParty {
public:
    explicit Evening(const TempFolder& home) : MenuParty(FirstScene{"boot"}, {.dataFolder = home.path()})
    {
        // Missing content is often only a warning.
        Log::SetSink([](LogLevel level, std::string_view line) { EXPECT_EQ(level, LogLevel::Info) << line; });
        WatchUntil("the menu", [] { return IsIn("ZupletsMenu"); });
    }

    static GameProgression& progression() { return *GameProgression::instance; }
    static bool IsIn(std::string_view scene)
    {
        return Scenes::active().name() == scene && !SceneFader::instance->isChangingScene();
    }

    /// Runs on, and meanwhile tries whatever is written on the screen in every language.
    void WatchUntil(std::string_view what, const std::function<bool()>& condition, Duration limit = 60s)
    {
        constexpr Duration kGlance = 0.5s;
        for (Duration waited = 0s; !RunUntil(condition, kGlance); waited += kGlance) {
            if (waited > limit)
                throw std::runtime_error(fmt::format("waited in vain for {} in {}", what, Scenes::active().name()));
            ReadTheScreen();
        }
        ReadTheScreen();
    }

    void HatchTheFirstZuplets()
    {
        ASSERT_TRUE(Shows("FirstZupletsIntro"));
        WatchUntil("the egg to hatch", [&] {
            Press(0, msg::kShake, {{"value", 0.2}});
            return Shows("Buttons");
        });
    }

    void StartWorldOnShow()
    {
        Choose(WorldState()["index"], true);
        ReadTheScreen();
        ASSERT_TRUE(Shows("CreatureSelection"));
        SendFromAll(msg::kConfirm);
    }

    void Win(const std::string& level)
    {
        WatchUntil(level, [&] { return IsIn(level); });
        WatchUntil("play", [] { return LevelCommon::gameState()->gameSubstates->IsInState<PlayingSubstate>(); });
        RunFrame();
        Solution::Play(*this, {.lag = 0.15f});
        WatchUntil(
            "the result", [&] { return phone(0).screen() == msg::kResult; }, 200s);
        ASSERT_EQ(GameSession::instance->levelStatus, LevelResult::Completed);
        WatchUntil("the score to be counted", [] { return PushNotifications::instance->isShown(); });
    }

    /// Tells whether the rewards came first.
    bool MoveOn()
    {
        SendFromAll(msg::kReady);
        RunThroughSceneChange();
        const bool isRewarded = IsIn("Rewards");
        WatchUntil("the rewards to end",
                   [] { return Scenes::active().name() != "Rewards" && !SceneFader::instance->isChangingScene(); });
        return isRewarded;
    }

    static std::ptrdiff_t NumOpenWorlds()
    {
        return std::ranges::count_if(progression()._allWorlds, [](const auto& world) {
            return progression().IsWorldUnlocked(*world->worldBase);
        });
    }

private:
    void ReadTheScreen()
    {
        for (const Ref<UiText>& text : Scenes::FindAll<UiText>()) {
            // The player bar cuts a long name short, as it should.
            const std::string path = text->object().path();
            if (!path.starts_with("PlayerBar/") && alreadyRead.emplace(path, text->text()).second)
                EXPECT_THAT(TextProblems(text->object()), testing::IsEmpty());
        }
    }

    std::set<std::pair<std::string, std::string>> alreadyRead;
};

/// What the score screen's stickers say once it has counted, by shape: "earned", or the rescues counted towards it.
std::vector<std::string> ScoreScreenStickers(const Evening& evening)
{
    std::vector<std::string> said;
    for (const char* slot : {"Sticker1", "Sticker2", "Sticker3"}) {
        SceneObject& sticker = evening.Part(slot);
        const Ref<SceneObject> counted = sticker.FindDescendant("Counted");
        said.push_back(sticker.FindDescendant("Earned")->activeInHierarchy() ? "earned"
                       : counted && counted->activeInHierarchy()             ? counted->GetComponent<UiText>()->text()
                                                                             : "nothing");
    }
    return said;
}

constexpr int kIntroState = 97;

TEST(Campaign, NewPlayersFinishTheFirstWorldAndTheAlbumSaysWhatTheScoreScreenSaid)
{
    const TempFolder home;
    Evening evening(home);
    for (const char* name : {"Ann", "Ben", "Cat"})
        evening.Join(name);

    // The lead taps the egg as the page does, at a steady four taps a second: one for each slide, ten to fill the ring,
    // and a few that fall while the slide goes and the ring comes up.
    const auto hasHatched = [&] {
        const Json step = evening.phone(0).Last(kIntroState);
        return step.is_object() && step.value("state", -1) >= 2;
    };
    int taps = 0;
    for (; taps < 60 && !hasHatched(); ++taps) {
        evening.Press(0, msg::kShake, {{"value", 0.26}});
        evening.RunFor(0.25s);
    }
    EXPECT_LE(taps, 2 + 10 + 5) << "taps until the phone stops asking for them";
    evening.WatchUntil("the menu's buttons", [&] {
        evening.Press(0, msg::kShake, {{"value", 0.26}});
        return evening.Shows("Buttons");
    });

    evening.OpenWorlds();
    const auto& first = evening.progression()._allWorlds.at(0);
    ASSERT_NO_FATAL_FAILURE(evening.StartWorldOnShow());
    std::vector<std::string> lastSaid;
    for (const std::string& level : first->worldBase->levels) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(evening.Win(level));
        lastSaid = ScoreScreenStickers(evening);
        // A sticker that is not earned says how far it is, so that a nearly full one is not taken for earned.
        for (std::size_t shape = 0; shape < kZupletShapeCount; ++shape) {
            const int progress = evening.progression().GetStickerProgress(*first->worldBase, ZupletShape(shape));
            EXPECT_EQ(lastSaid.at(shape),
                      progress >= GameProgression::kFullSticker ? "earned" : fmt::format("{}/10", progress / 10))
                << "shape " << shape;
        }
        // The prize under the score tells of the score, not of a trophy that the album's shelf will never hold.
        const auto trophy = Content::Load<Sprite>("sprites/ui/icons/trophy");
        for (const Ref<UiImage>& image : evening.Part("Card").GetComponentsInChildren<UiImage>())
            EXPECT_FALSE(image->object().activeInHierarchy() && image->sprite() == trophy) << image->object().path();
        if (level == first->worldBase->levels.back())
            Screenshot().Save("first_world_score");
        evening.MoveOn();
    }
    evening.WatchUntil("the world selection", [&] { return evening.Shows("WorldSelection"); });
    evening.Press(0, msg::kBack);
    evening.WatchUntil("the main menu", [&] { return evening.Shows("Buttons"); });
    evening.Choose(1, true);
    evening.WatchUntil("the album", [&] { return evening.Shows("Album/Stickers"); });
    evening.RunFor(1s);

    // The album names the same stickers earned as the last score screen, and counts them.
    const World& played = *first->worldBase;
    int earned = 0;
    for (std::size_t shape = 0; shape < kZupletShapeCount; ++shape) {
        const std::string name = played.stickers.at(shape)->name;
        const bool isOwned = evening.Shows(name + "/Picture");
        EXPECT_EQ(isOwned, lastSaid.at(shape) == "earned") << name << ": " << lastSaid.at(shape);
        earned += isOwned;
    }
    EXPECT_EQ(evening.Part("Album/Owned").GetComponent<UiText>()->text(), std::to_string(earned));
    EXPECT_EQ(evening.MenuState()["album"]["unlockedItem"], lastSaid.at(0) == "earned");
    RecordProperty("lastScoreScreen", fmt::format("{}", fmt::join(lastSaid, " ")));
}

TEST(Campaign, ThreeFriendsPlayFromAFreshSaveThroughEveryLevelToTheCredits)
{
    // With three seeds a level, against the 5, 11 and 18 that the later worlds ask for.
    constexpr std::array kOpenWorldsAfterLevel{1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4};
    const TempFolder home;
    std::size_t numProps = 0;
    {
        Evening evening(home);
        // The first name is as long as a name can be.
        for (const char* name : {"Anna-Margarethe!", "Ben", "Cat"})
            evening.Join(name);
        evening.HatchTheFirstZuplets();
        evening.OpenWorlds();
        EXPECT_EQ(evening.NumOpenWorlds(), 1);
        const std::size_t starterProps = evening.save().props.size();

        std::size_t won = 0;
        std::string earned;
        int numFull = 0;
        for (const auto& world : evening.progression()._allWorlds) {
            evening.WatchUntil("the world's page", [&] { return evening.Shows(world->worldBase->name + "Name"); });
            EXPECT_TRUE(evening.Shows(world->worldBase->name + "Page"));
            ASSERT_NO_FATAL_FAILURE(evening.StartWorldOnShow());
            std::array<int, kZupletShapeCount> rescued{};
            for (const std::string& level : world->worldBase->levels) {
                SCOPED_TRACE(level);
                ASSERT_NO_FATAL_FAILURE(evening.Win(level));
                for (const ZupletShape shape : GameSession::instance->zupletsRescuedShapes)
                    ++rescued.at(Slot(shape));
                EXPECT_EQ(evening.NumOpenWorlds(), kOpenWorldsAfterLevel.at(won++));
                EXPECT_EQ(evening.progression().GetNumTotalSeeds(), 3 * won);
                EXPECT_EQ(evening.MoveOn(), won % 3 == 0);
                EXPECT_EQ(evening.save().zuplets.size(), 6 + won / 3);
            }
            // Each rescue fills a share of the sticker of its own shape, in the world where it was played, and a
            // world's album page has a sticker to fill for every shape.
            const World& played = *world->worldBase;
            ASSERT_EQ(played.stickers.size(), kZupletShapeCount) << played.name;
            for (std::size_t slot = 0; slot < kZupletShapeCount; ++slot) {
                const auto shape = static_cast<ZupletShape>(slot);
                ASSERT_TRUE(played.stickers[slot]) << played.name;
                EXPECT_EQ(played.stickers[slot]->zupletShape, shape) << played.name;
                EXPECT_EQ(played.stickers[slot]->world, played.worldID) << played.name;
                EXPECT_EQ(evening.progression().GetStickerProgress(played, shape),
                          std::min(GameProgression::kFullSticker,
                                   rescued.at(slot) * evening.progression().stickerProgressionByCount))
                    << played.name << ", shape " << slot;
            }
            numFull += static_cast<int>(std::ranges::count_if(rescued, [&](int count) {
                return count * evening.progression().stickerProgressionByCount >= GameProgression::kFullSticker;
            }));
            earned += fmt::format("{} {}; ", played.name, fmt::join(rescued, "/"));
        }
        RecordProperty("rescuedByShape", earned);
        EXPECT_EQ(won, kOpenWorldsAfterLevel.size());
        numProps = evening.save().props.size();
        EXPECT_GT(numProps, starterProps);
        EXPECT_EQ(evening.progression().GetNumTotalStickers(), numFull);
        // The stickers that are still empty are in reach of a team that brings their shape.
        std::set<ZupletShape> shapes;
        for (const auto& saved : evening.save().zuplets)
            shapes.insert(saved.ToZupletSkin()->GetShape());
        EXPECT_EQ(shapes.size(), kZupletShapeCount);

        ASSERT_TRUE(evening.IsIn("Credits"));
        evening.WatchUntil("the credits to end", [] { return Evening::IsIn("ZupletsMenu"); });
        evening.RunFor(1s);
        EXPECT_EQ(evening.phone(0).screen(), msg::kMenu);
    }

    Evening next(home);
    EXPECT_TRUE(next.progression().AreAllWorldsCompleted());
    EXPECT_TRUE(next.save().userStats.creditsShown);
    EXPECT_EQ(next.progression().GetNumTotalSeeds(), 36);
    EXPECT_EQ(next.save().zuplets.size(), 10u);
    EXPECT_EQ(next.save().props.size(), numProps);
}

}  // namespace
