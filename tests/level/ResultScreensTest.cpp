/*
 * Plays a level to its result with simulated phones and checks the screens that follow: the
 * counting score, the best score, the stickers, the win scene, the ready ticks and the hint after
 * a loss. The fixture adds the shared steps to TestParty: one wins the level, one records the
 * labels of the count as they change, one reads the icon on a player's badge. Scores, progress and
 * save data live in singletons, so the tests plant their values there before the win and read the
 * screens after it.
 */
#include "support/game/TestParty.h"

#include "controllers/ServerInputManager.h"
#include "creatures/visuals/ZupletHandledDancing.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "frontend/album/Sticker.h"
#include "level/hud/DigitsUI.h"
#include "level/hud/PlayerNotification.h"
#include "level/hud/PushNotifications.h"
#include "level/hud/UI.h"
#include "level/results/LoseUI.h"
#include "level/results/PlayerNotificationsUI.h"
#include "level/results/ScoreBlocks.h"
#include "level/results/ScoreUI.h"
#include "level/results/WinScene.h"
#include "level/substates/PlayingSubstate.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"

#include "engine/data/ContentRoots.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>

using testing::ElementsAre;

namespace {

// Sent by a phone when its player is ready to go on; the result screen is left once both phones
// have sent it.
constexpr int kReady = 58;

class Result : public TestParty {
public:
    explicit Result(int players = 2) : TestParty("fixtures/crossing", Players{players}) {}

    // The tap on the bridge is what makes the difference between winning and losing here: the lose
    // screen test runs to its result without it. ASSERT_TRUE returns from this function only, so a
    // level that doesn't end is recorded as a failure while the calling test carries on.
    void Win()
    {
        HolderOf("Bridge").Tap();
        ASSERT_TRUE(RunUntilResult());
        RunFrames(2);
    }

    /// Runs until the hint comes up, and gives the terms of the partial scores.
    std::vector<std::string> WatchTheCount()
    {
        std::vector<std::string> reasons;
        // One text object serves for all the reasons in turn, so a change of its term marks the
        // next step of the count.
        const UiText& label = *Get<CenterScoreUI>().labelTxt;
        // EXPECT and not ASSERT, because a function that returns a value cannot use the asserting
        // form. After a timeout the terms gathered so far are still returned.
        EXPECT_TRUE(RunUntil(
            [&] {
                // This runs again and again while a term stays up, so a term is added only if it
                // differs from the last one: A, A, B, B gives A, B.
                if (label.isActiveAndEnabled() && (reasons.empty() || reasons.back() != label.term()))
                    reasons.push_back(label.term());
                return PushNotifications::instance->isShown();
            },
            60s));
        return reasons;
    }

    static World& world() { return *GameSession::instance->world->worldBase; }
    BestScoreScoreUI& best() const { return Get<BestScoreScoreUI>(); }
    /// The name of the status icon on a player's badge.
    std::string IconOf(const PlayerNotificationsUI& row, int player)
    {
        // The badge belongs to a device connection, which is found by the phone's uid. The
        // disconnection test also asks for a phone that has left, so the entry has to outlast the
        // connection.
        const auto badge = row.BadgeOf(*ServerInputManager::instance->deviceConnections.at(phone(player).uid()));
        for (const Ref<SceneObject>& icon : badge->object().Find("Status")->children())
            if (icon->activeInHierarchy())
                return icon->name();
        return "";
    }
};

TEST(ScoreScreen, CountsEachReasonUpToATotalThatIncludesTheViruses)
{
    Result party;
    // Planted before the win, so that the viruses get a reason of their own in the count. The next
    // test leaves this alone and expects no such label.
    GameSession::instance->score.killedViruses = 100;
    party.Win();
    const Score score = GameSession::instance->score;
    EXPECT_EQ(party.Get<HeaderScoreUI>().winLoseLocalize->term(), "IDS_PERFECT");
    EXPECT_EQ(party.Get<HeaderScoreUI>().levelTxt->text(), "Level 1");
    // On a first win there is no earlier best to show, so the block waits for the end of the
    // count. With an old best, as in the next test, it is up from the start.
    EXPECT_FALSE(party.best().blockParent->activeSelf());

    EXPECT_THAT(party.WatchTheCount(),
                ElementsAre("IDS_N_ZUPLETS", "IDS_N_SEEDS", "IDS_N_KILLEDVIRUSES", "IDS_PERFECT", "IDS_EXTRA_TIME"));
    // GetTotal() does not contain the points for the viruses: with a total of 700 the digits have
    // to end at 800.
    EXPECT_EQ(party.Get<ScoreDigitsUI>().text(), std::to_string(score.GetTotal() + 100));
    EXPECT_TRUE(party.best().blockParent->activeSelf());
    EXPECT_EQ(party.best().GetComponentsInChildren<PlayerNotification>().size(), 2);
}

TEST(ScoreScreen, AWorseRunLeavesTheOldBestStanding)
{
    Result party;
    // An earlier best of 5000, which the run below does not reach, so this figure must still stand
    // at the end.
    GameProgression::instance->UpdateLevelStatus(party.world(), 0, 5000, 4, 0);
    party.FirstWalker();
    // One death before the bridge is tapped spoils the perfect win. The title becomes the plain
    // one and IDS_PERFECT is missing from the count.
    ASSERT_TRUE(party.RunUntil([&] { return party.Dead() == 1; }));
    party.Win();
    EXPECT_EQ(party.Get<HeaderScoreUI>().winLoseLocalize->term(), "IDS_WIN_TITLE");
    EXPECT_TRUE(party.best().blockParent->activeSelf());
    EXPECT_THAT(party.WatchTheCount(), ElementsAre("IDS_N_ZUPLETS", "IDS_N_SEEDS", "IDS_EXTRA_TIME"));
    EXPECT_EQ(party.best().scoreTxt->text(), "5000");
}

TEST(ScoreScreen, StickersFillByTheRescuedShapesAndACompletedOneIsRevealed)
{
    Result party;
    // Nine earlier rescues leave the sticker of the first walker's shape one short.
    const ZupletShape nearlyEarned = party.FirstWalker().GetComponentInChildren<ProceduralBase>()->shape();
    GameProgression::instance->UpdateWorldStatus(party.world(), std::vector(9, nearlyEarned));
    party.Win();
    const auto stickers = party.Get<ScoreUI>().GetComponentsInChildren<Sticker>();
    // The stickers are taken to stand in the order of the shapes, one for each. The indexing by
    // Slot() and by the loop below rests on that.
    ASSERT_EQ(stickers.size(), kZupletShapeCount);
    EXPECT_FALSE(stickers[Slot(nearlyEarned)]->stickerImage.image->isActiveAndEnabled());

    party.WatchTheCount();
    for (std::size_t shape = 0; shape < kZupletShapeCount; ++shape) {
        const int saved = GameProgression::instance->GetStickerProgress(party.world(), static_cast<ZupletShape>(shape));
        // Progress is a percentage while the fill runs from 0 to 1, hence the factor: a progress
        // of 30 has to show as a fill of 0.3.
        EXPECT_NEAR(stickers[shape]->stickerImage.background->fillAmount() * 100, saved, 0.1f);
        EXPECT_EQ(stickers[shape]->stickerImage.image->isActiveAndEnabled(), shape == Slot(nearlyEarned));
    }
}

/// How long the controller page asks the players to watch the count on a won level's result, in seconds.
double PagesReadingTime()
{
    std::ifstream file(SourceFolder() / "phone/screens/result.js");
    const std::string page{std::istreambuf_iterator<char>(file), {}};
    std::smatch value;
    // A file that cannot be opened leaves the page empty, so it ends here as well. The caller
    // asserts that the result is above 0, which turns both cases into a failure.
    if (!std::regex_search(page, value, std::regex(R"(export const READING_MS = ([0-9_]+);)")))
        return 0;
    // JavaScript allows underscores between digits, but stod stops at the first one and would read
    // 12_500 as 12. Without them it reads 12500, which gives 12.5 seconds.
    return std::stod(std::regex_replace(value[1].str(), std::regex("_"), "")) / 1000;
}

TEST(ScoreScreen, EveryBonusIsUpForSecondsBeforeThePageStopsAskingToWatchTheCount)
{
    const double reading = PagesReadingTime();
    ASSERT_GT(reading, 0);
    // Both kinds of win are timed, since the perfect one has an additional reason in its count and
    // so a different schedule.
    for (const bool perfect : {true, false}) {
        Result party;
        if (!perfect) {
            party.FirstWalker();
            ASSERT_TRUE(party.RunUntil([&] { return party.Dead() == 1; }));
        }
        party.HolderOf("Bridge").Tap();
        // Win() is not used because it waits for the result and then runs two more frames. The
        // time has to be counted from the moment this message reaches the phone.
        ASSERT_TRUE(party.RunUntil([&] { return !party.phone(0).Last(57).is_null(); }, 60s));
        const double told = Time::now();
        const UiText& label = *party.Get<CenterScoreUI>().labelTxt;
        std::map<std::string, double> shown;
        ASSERT_TRUE(party.RunUntil(
            [&] {
                if (label.isActiveAndEnabled())
                    shown.try_emplace(label.term(), Time::now() - told);
                // Waiting for the label to go away again makes sure that the last reason has been
                // up for its full time and that no other follows it directly.
                return shown.contains("IDS_EXTRA_TIME") && !label.isActiveAndEnabled();
            },
            60s));
        EXPECT_EQ(shown.contains("IDS_PERFECT"), perfect);
        // The last of them is the time left; whoever reads it gets two seconds before play may go on.
        EXPECT_LE(shown["IDS_EXTRA_TIME"] + 2, reading) << (perfect ? "perfect" : "not perfect");
    }
}

TEST(ScoreScreen, AReadyWhileCountingShowsTheFinalFiguresAtOnceAndPlayGoesOnOnceEverybodyIsReady)
{
    // A ready before the count begins, while the first reason counts up, and in the pause after a later one.
    const std::vector<std::function<bool(Result&)>> moments{
        [](Result& party) { return party.RunUntil([&] { return party.Get<ScoreUI>().isActiveAndEnabled(); }); },
        [](Result& party) { return party.RunUntil([&] { return party.Get<ScoreDigitsUI>().text() != "0"; }); },
        [](Result& party) {
            const UiText& label = *party.Get<CenterScoreUI>().labelTxt;
            if (!party.RunUntil([&] { return label.isActiveAndEnabled() && label.term() == "IDS_N_SEEDS"; }))
                return false;
            party.RunFor(1.5s);
            return true;
        },
    };
    for (std::size_t moment = 0; moment < moments.size(); ++moment) {
        SCOPED_TRACE(moment);
        Result party;
        party.Win();
        const int total = GameSession::instance->score.GetTotal();
        ASSERT_TRUE(moments[moment](party));
        // Checks the premise of the test: had the count already reached the total, the jump to the
        // final figures would prove nothing.
        ASSERT_NE(party.Get<ScoreDigitsUI>().text(), std::to_string(total));
        party.phone(0).Send(kReady);
        party.RunFrames(3);
        EXPECT_EQ(party.Get<ScoreDigitsUI>().text(), std::to_string(total));
        EXPECT_TRUE(party.Get<ScoreDigitsUI>().isActiveAndEnabled());
        EXPECT_FALSE(party.Get<CenterScoreUI>().blockParent->activeSelf());
        EXPECT_TRUE(party.best().blockParent->activeSelf()) << "a first win is the best";
        // The other player has not pressed yet.
        party.RunFor(2s);
        // One press cuts the count short but does not leave the screen; that takes the second
        // phone as well.
        EXPECT_TRUE(party.Get<ScoreUI>().isActiveAndEnabled());
        EXPECT_EQ(party.Get<ScoreDigitsUI>().text(), std::to_string(total));
        party.phone(1).Send(kReady);
        party.RunThroughSceneChange();
        // The win has set the status, so finding it unresolved shows that play has started afresh.
        EXPECT_EQ(GameSession::instance->levelStatus, LevelResult::Unresolved);
    }
}

TEST(WinScene, StagesTheTeamForTheNumberOfPlayersEvenWithADamagedCreature)
{
    for (const auto& [players, stage] : {std::pair{2, "Two"}, {3, "Three"}, {4, "Four"}}) {
        Result party(players);
        // The second of the selected creatures loses its arms in the save data before the scene is
        // staged. Only the run with three players does this; the other two cover an undamaged
        // team.
        if (players == 3) {
            SaveHandler::instance->saveData()
                .zuplets.at(static_cast<std::size_t>(GameSession::instance->zupletsSelected[1]))
                .arms = 0;
        }
        party.Win();
        const WinScene& scene = *party.Get<UI>().winScene;
        // The team has four zuplets with two, three or four players alike. What changes is the
        // stage they stand on and how many of them can be made to dance: two players give two
        // handlers among the four.
        ASSERT_EQ(scene.zuplets.size(), 4);
        for (const Ref<SceneObject>& zuplet : scene.zuplets) {
            EXPECT_TRUE(zuplet->activeInHierarchy());
            // A zuplet hangs from its slot and the slot from the stage, so the stage is two levels
            // up.
            EXPECT_EQ(zuplet->parent()->parent()->name(), stage);
        }
        EXPECT_EQ(scene.GetComponentsInChildren<ZupletHandledDancing>().size(), players);
    }
}

TEST(WinScene, CountsTheTimeForWhichSomebodyTiltsAPhone)
{
    Result party;
    party.Win();
    float danced = 0;
    // The event passes the running total and not the time since the last call, so the latest value
    // simply replaces the one before.
    party.Get<UI>().winScene->onPlayersDancingEvent.Subscribe([&](float seconds) { danced = seconds; });
    party.RunFor(1s);
    EXPECT_EQ(danced, 0);

    // Straight to the hub: the phone page sends its tilt only while a scene loads.
    ServerInputManager& hub = *ServerInputManager::instance;
    // At 60 frames a second, 120 frames make the 2 seconds expected below. The event is raised
    // anew before each frame, because a tilt that is not repeated soon stops counting.
    for (int frame = 0; frame < 120; ++frame) {
        hub.OnDancingGyroChangedEvent(hub.players().back(), {});
        party.RunFrame();
    }
    EXPECT_NEAR(danced, 2, 0.1f);
    // The total may still grow for a moment after the last tilt. These two seconds let that run
    // out before the value is taken that must no longer change.
    party.RunFor(2s);
    const float whenStill = danced;
    party.RunFor(2s);
    EXPECT_EQ(danced, whenStill);
}

TEST(ResultScreens, TickWhoIsReadyAndADisconnectionClearsTheTicks)
{
    Result party(3);
    party.Win();
    party.RunFor(1s);
    const PlayerNotificationsUI& row = *party.Get<ScoreUI>().playerNotificationsUI;
    EXPECT_EQ(row.object().Find("Three")->GetComponentsInChildren<PlayerNotification>().size(), 3);
    party.phone(0).Send(kReady);
    party.RunFrames(2);
    EXPECT_EQ(party.IconOf(row, 0), "Ok");
    EXPECT_EQ(party.IconOf(row, 1), "");

    // The departure takes back the readiness of those who stay: the tick of player 0 goes although
    // phone 0 has sent nothing new.
    party.phone(2).Leave();
    party.RunFrames(2);
    EXPECT_EQ(party.IconOf(row, 0), "");
    EXPECT_EQ(party.IconOf(row, 2), "Error");
}

TEST(LoseScreen, HintsAfterFiveSecondsAndNeverIntoTheNextAttempt)
{
    Result party;
    ASSERT_TRUE(party.RunUntilResult());
    EXPECT_TRUE(party.Get<LoseUI>().isActiveAndEnabled());
    // Nobody has tapped the bridge, so this is a loss. Four seconds fall short of the five after
    // which the hint comes up, and the further 1.2 go past them.
    party.RunFor(4s);
    EXPECT_FALSE(PushNotifications::instance->isShown());
    party.RunFor(1.2s);
    EXPECT_TRUE(PushNotifications::instance->isShown());
    party.SendFromAll(kReady);
    party.RunThroughSceneChange();
    EXPECT_FALSE(PushNotifications::instance->isShown());

    // This time the hint falls due while the screen is already fading out.
    ASSERT_TRUE(party.RunUntilResult());
    // At 4.8 seconds the hint is not yet up. The scene change and the second after it carry the
    // time past five, so a hint left pending would show in the next attempt.
    party.RunFor(4.8s);
    party.SendFromAll(kReady);
    party.RunThroughSceneChange();
    party.RunFor(1s);
    EXPECT_FALSE(PushNotifications::instance->isShown());
}

}  // namespace
