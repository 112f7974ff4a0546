/*
 * Plays whole levels from start to result with simulated phones and checks the outcome, the score,
 * the save data, the scene that follows and the fast forward. A test builds a party, starts a
 * level, taps doors and bridges through their holders, and runs simulated time until a result or a
 * condition comes. The phones then send their ready message, which replays a lost level or moves
 * on from a won one. What the tests look at lives in global instances such as GameSession,
 * SaveHandler and LevelCommon, so a read concerns whichever party and scene are current at that
 * moment.
 */
#include "support/game/TestParty.h"

#include "creatures/virus/VirusPS4.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/SceneFader.h"
#include "foundation/time/Timer.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/ZupletsInGameManager.h"
#include "level/ZupletsLevel.h"
#include "level/hud/PushNotifications.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "level/substates/TimeOutSubstate.h"
#include "level/virus_events/VirusEventLauncher.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"
#include "support/Screenshot.h"
#include "support/game/Solution.h"

#include <set>

namespace {

// Message numbers shared with the phones. The first two are also compared with the screen a phone
// is on, while kReady and kFastForward are sent by the phones.
constexpr int kStartGame = 52, kLevelStatus = 57, kReady = 58, kFastForward = 67;

float MasterPitch()
{
    return Content::Load<Mixer>("audio/mixer")->GetParameter("MasterPitch").value();
}

/// The fixture "crossing", with some of the level's settings changed and pieces added.
class Crossing : public TestParty {
public:
    // Returns only once play has begun, so a test can tap holders at once and any countdown is
    // already over.
    explicit Crossing(std::string_view settings = "", std::string_view pieces = "", WorldOptions options = {})
        : TestParty(Players{2}, std::move(options))
    {
        // Doubled braces are literal ones for the format call. The settings and pieces go in as
        // arguments, not as part of the format, so callers write their own braces singly, as in
        // "{use: traps/tube_start}".
        const auto level = fmt::format(
            "{{use: fixtures/crossing, ZupletsLevel: {{{}}}, set: {{World: {{children: [{}]}}}}}}", settings, pieces);
        WriteContent("first.yaml", level);
        WriteContent("second.yaml", level);
        // The empty name leaves a gap at index 1. A win on "first" has to step over it to reach
        // "second", which holds the same level.
        StartLevels({"first", "", "second"});
        RunUntilPlaying();
    }

    // The ASSERT leaves only this method, not the calling test, so after a run without a result
    // the caller still carries on with its own checks.
    void ExpectResult(LevelResult result)
    {
        ASSERT_TRUE(RunUntilResult());
        for (const TestPhone& each : phones) {
            EXPECT_EQ(each.screen(), kLevelStatus);
            EXPECT_EQ(each.Last(kLevelStatus)["status"], static_cast<int>(result));
        }
    }

    void AllReady()
    {
        SendFromAll(kReady);
        RunThroughSceneChange();
    }

    // Counts the zuplets listed under a state now. In an endless level this can be lower than the
    // running total from Rescued(), because old entries are removed from the list.
    static int InState(ZupletInGameState state)
    {
        return LevelCommon::gameState()->zupletsInGameManager->GetNumZupletsInState(state);
    }
    static float secondsLeft() { return LevelCommon::gameState()->_levelTimer->time; }
    // Static, so the save can also be read through a plain TestParty, with no Crossing built. The
    // reference points into the live save data and is only good while that party's SaveHandler
    // exists.
    static const std::deque<LevelStatus>& savedLevels() { return SaveHandler::instance->saveData().levelStatus; }
};

TEST(LevelFlow, AWinIsScoredAndSavedAndReadyMovesOnPastAGap)
{
    const TempFolder data;
    // Kept outside the block because the session's score is back at zero once the second level
    // starts, and the first party is gone before the save is read again.
    int total = 0;
    {
        Crossing party("", "", {.dataFolder = data.path()});
        party.HolderOf("Bridge").Tap();
        party.ExpectResult(LevelResult::Completed);

        const Score& score = GameSession::instance->score;
        EXPECT_EQ(party.Rescued(), 4) << "the last one is counted early, and not again at the tube";
        // Four zuplets at 50 points each. The 1000 for a perfect run comes on top because none was
        // lost.
        EXPECT_EQ(score.zuplets, 200);
        EXPECT_EQ(score.perfect, 1000);
        EXPECT_EQ(score.extraSeconds, FloorToInt(party.secondsLeft()));
        total = score.GetTotal();

        party.phone(0).Send(kReady);
        party.RunFor(2s);
        EXPECT_EQ(Scenes::active().name(), "first") << "one phone is not ready yet";
        // Phone 0 sends its ready a second time here. Only the message from phone 1 was still
        // lacking.
        party.AllReady();
        EXPECT_EQ(Scenes::active().name(), "second");
        EXPECT_EQ(GameSession::instance->score.GetTotal(), 0);
        EXPECT_EQ(party.phone(1).screen(), kStartGame);
    }

    // A new party without players on the same folder reads back what the first one wrote. The
    // block above must have closed first, so that the two do not run at once.
    const TestParty nextDay(Players{0}, {.dataFolder = data.path()});
    ASSERT_EQ(Crossing::savedLevels().size(), 1u);
    const LevelStatus& saved = Crossing::savedLevels().front();
    EXPECT_EQ(saved.score, total);
    EXPECT_EQ(saved.zuplets, 4);
    ASSERT_EQ(saved.rankingProfiles.size(), 2u);
    EXPECT_EQ(saved.rankingProfiles[1].name, "Ben");
}

TEST(LevelFlow, TheThirdDeathLosesAtOnceSavesNothingAndReadyReplays)
{
    Crossing party;
    // Nobody taps the bridge, so the walkers die one after another. The third death leaves one of
    // four, fewer than the half that a win needs.
    party.ExpectResult(LevelResult::Failed);
    EXPECT_EQ(party.Dead(), 3);
    EXPECT_EQ(GameSession::instance->score.GetTotal(), 0);
    EXPECT_TRUE(party.savedLevels().empty());

    party.AllReady();
    EXPECT_EQ(Scenes::active().name(), "first");
    EXPECT_EQ(party.Dead(), 0);
    party.HolderOf("Bridge").Tap();
    party.ExpectResult(LevelResult::Completed);
}

TEST(LevelFlow, ATimeOutIsWonWithHalfTheZupletsSafeAndLostWithFewer)
{
    for (const auto& [rescued, result] : {std::pair(2, LevelResult::Completed), std::pair(1, LevelResult::Failed)}) {
        Crossing party("_levelTime: 30, _spawnTime: 8");
        party.HolderOf("Bridge").Tap();
        // One more than the wanted number must have spawned before the door is tapped, as the door
        // keeps the latest walker from the tube. For two safe, the wait ends with 3 - 2 = 1
        // unspawned, so three are out and two get through.
        ASSERT_TRUE(
            party.RunUntil([&, safe = rescued] { return party.InState(ZupletInGameState::Unspawned) == 3 - safe; }));
        party.HolderOf("Door").Tap();

        ASSERT_TRUE(
            party.RunUntil([] { return LevelCommon::gameState()->gameSubstates->IsInState<TimeOutSubstate>(); }));
        party.RunFor(2.5s);
        EXPECT_EQ(party.phone(0).screen(), kStartGame) << "the result waits three seconds";
        party.ExpectResult(result);
        EXPECT_EQ(party.Rescued(), rescued);
        // After a time-out only the rescued count: 2 give 100 and 1 gives 50, with nothing for
        // perfection or spare seconds. The lost run has its 50 points in the session too, but they
        // are not saved.
        EXPECT_EQ(GameSession::instance->score.GetTotal(), 50 * rescued);
        EXPECT_EQ(party.savedLevels().size(), result == LevelResult::Completed ? 1u : 0u);
    }
}

TEST(LevelFlow, TheFirstLevelIsLostUntouchedAndThenWonAndLeftForTheSecond)
{
    TestParty party(Players{4});
    party.StartLevel("move_1");
    const GameSession& session = *GameSession::instance;
    const auto expectResult = [&](LevelResult result, const std::string& picture) {
        ASSERT_TRUE(party.RunUntilResult());
        party.RunFor(6s);
        Screenshot().Save(picture);
        EXPECT_EQ(party.phone(3).Last(kLevelStatus)["status"], static_cast<int>(result));
        // Has to be compared before the phones send ready, since the next level starts with a
        // session total of zero.
        EXPECT_EQ(GameProgression::instance->GetLevelBestScore(*session.world->worldBase, 0), session.score.GetTotal());
        party.SendFromAll(kReady);
        party.RunThroughSceneChange();
    };

    party.RunUntilPlaying();
    EXPECT_TRUE(MainSystem::audioManager()->IsPlayingMusicClip(session.world->worldSong));
    expectResult(LevelResult::Failed, "level_lost");
    ASSERT_EQ(Scenes::active().name(), "move_1");

    party.RunFor(5s);
    Screenshot().Save("level_opening");
    // The intro song belongs to the opening and gives way to the world's song once play begins, so
    // this check must stand before RunUntilPlaying.
    EXPECT_TRUE(MainSystem::audioManager()->IsPlayingMusicClip(session.world->introSong));
    party.RunUntilPlaying();
    Solution::Play(party, {});
    party.RunFor(27s);
    Screenshot().Save("level_play");
    expectResult(LevelResult::Completed, "level_score");
    EXPECT_EQ(Scenes::active().name(), "move_2");
}

TEST(LevelFlow, BetweenTwoLevelsNoPlainColourShowsForHalfASecondEvenOnASlowHost)
{
    TestParty party(Players{2});
    party.StartLevels({"fixtures/stroll", "fixtures/crossing"});
    ASSERT_TRUE(party.RunUntilResult());
    party.RunFor(6s);
    ASSERT_TRUE(MainSystem::audioManager()->AnyMusicIsBeingPlayed());
    party.SendFromAll(kReady);
    // Ten frames a second, as a host without a graphics card draws them.
    constexpr double kSlowFrame = 0.1;
    // The reference is held through the scene change, so the overlay must outlive the level's
    // scene.
    const UiImage& overlay = party.Get<UiImage>("FadeOverlay");
    double flat = 0, longestFlat = 0;
    bool changing = false;
    // The change does not start in the very first frame, so the loop goes on until one has been
    // seen and has ended again. The cap of 600 frames, 60 simulated seconds, stops it if none ever
    // comes.
    for (int frame = 0; frame < 600 && (!changing || SceneFader::instance->isChangingScene()); ++frame) {
        party.RunFrame(kSlowFrame);
        changing = changing || SceneFader::instance->isChangingScene();
        // Counts only unbroken stretches of full cover, and one frame with a lower alpha starts
        // again from zero. Five covered frames in a row make 0.5 and pass, six make 0.6 and fail.
        flat = overlay.color().a >= 1 ? flat + kSlowFrame : 0;
        longestFlat = std::max(longestFlat, flat);
    }
    EXPECT_EQ(Scenes::active().name(), "fixtures/crossing");
    EXPECT_LE(longestFlat, 0.5) << "seconds of a plain colour";
}

TEST(LevelFlow, ARepeatedReadyDuringTheFadeMovesOnOnlyOnce)
{
    struct Case {
        std::vector<std::string> levels;
        bool creditsShown;
        const char* next;
    };
    // The third level is there to be reached by mistake: a ready counted twice would go past
    // "crossing" to "course". With a single level there is no next one, and the flag for the
    // credits decides between credits and menu.
    const Case cases[] = {{{"fixtures/stroll", "fixtures/crossing", "fixtures/course"}, false, "fixtures/crossing"},
                          {{"fixtures/stroll"}, false, "Credits"},
                          {{"fixtures/stroll"}, true, "ZupletsMenu"}};
    for (const auto& [levels, creditsShown, next] : cases) {
        SCOPED_TRACE(next);
        TestParty party(Players{2});
        GameProgression::instance->_allWorlds.resize(1);
        SaveHandler::instance->saveData().userStats.creditsShown = creditsShown;
        party.StartLevels(levels);
        ASSERT_TRUE(party.RunUntilResult());
        // Keeps sending while the old scene is still up, so ready messages also arrive during the
        // fade. The time limit ends the loop if the scene never changes.
        while (LevelCommon::Get() && Scenes::active().name() == levels.front() && Time::unscaledNow() < 100) {
            party.SendFromAll(kReady);
            party.RunFrames(3);
        }
        party.RunFor(2s);
        EXPECT_EQ(Scenes::active().name(), next);
        EXPECT_EQ(GameSession::instance->levelIdx, levels.size() > 1 ? 1 : 0);
        EXPECT_FALSE(GameSession::instance->fromLastLevel) << "only the menu is told, and it clears the flag";
        EXPECT_FALSE(SceneFader::instance->isChangingScene());
    }
}

TEST(LevelFlow, OnlyALivingVirusGetsAngryAndGloatsOverALoss)
{
    std::string viruses;
    // This text is itself a format string, so its braces are doubled, and {0} puts the same z into
    // the walkway and the virus standing on it.
    for (const int z : {3, 5, 7, 9})
        viruses += fmt::format("{{Walkway: {{points: [[0, 0, {0}], [1, 0, {0}]]}}}},"
                               "{{use: viruses/snot, at: [0, 0, {0}], rotate: 90}},",
                               z);
    Crossing party("_spawnTime: 6", viruses);
    const VirusInGameManager& registry = *LevelCommon::gameState()->virusInGameManager;
    const auto all = registry.GetAllViruses();
    // Stops before the last virus, which must survive to gloat. At each step the first one still
    // living may get angry while the last is held back, so the permission has to pass on as each
    // is crushed.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        EXPECT_FALSE(all[i]->virusEventLauncher->bStopGetAngry);
        EXPECT_TRUE(all.back()->virusEventLauncher->bStopGetAngry);
        all[i]->OnCrushed(0);
        // A crushed virus is switched off but still there, which is why its object can be asked
        // here.
        ASSERT_TRUE(party.RunUntil([&] { return !all[i]->object().activeSelf(); }, 3s));
    }
    EXPECT_EQ(GameSession::instance->score.killedViruses, 300);

    party.ExpectResult(LevelResult::Failed);
    party.RunFor(6s);
    const Vec3 seen = Camera::main()->WorldToViewportPoint(all.back()->position() + Vec3::Up() / 2);
    // The depth is dropped and only the place on the screen counts: the survivor must be within
    // 0.05 of the middle, so the camera has turned to it.
    EXPECT_TRUE(IsNear(seen.WithZ(0), {0.5f, 0.5f, 0}, 0.05f));
}

TEST(LevelFlow, PlayWaitsForTheCountdownUnlessTheLevelHasNone)
{
    for (const bool hasCountdown : {true, false}) {
        TestParty party(Players{2});
        party.WriteContent("opening.yaml",
                           fmt::format("{{use: fixtures/crossing, ZupletsLevel: {{_countDown: {}}}}}", hasCountdown));
        party.StartLevel("opening");
        party.RunFor(2s);
        // Two seconds in, walkers exist only if there was no countdown to wait for.
        EXPECT_EQ(party.Walkers().empty(), hasCountdown);
        party.RunUntilPlaying();
        party.FirstWalker();
    }
}

TEST(LevelFlow, SimultaneousSpawningUsesEveryTubeButNoMoreZupletsThanAreLeft)
{
    Crossing party(
        "_spawnMode: Simultaneous",
        "{use: traps/tube_start, at: [-6, 0, 3], with: {order: 2}}, {Walkway: {points: [[-5.5, 0, 3], [9, 0, 3]]}},"
        "{use: traps/tube_start, at: [-6, 0, 6], with: {order: 0}}, {Walkway: {points: [[-5.5, 0, 6], [9, 0, 6]]}}");
    party.HolderOf("Bridge").Tap();
    party.RunFor(3.5s);
    std::vector<int> lanes;
    for (const auto& zuplet : party.Walkers())
        lanes.push_back(RoundToInt(zuplet->position().z));
    // The fixture's own tube in lane 0 comes first, then the added ones by their order value, lane
    // 6 before lane 3. That uses three of the four zuplets, so the second round has one left and
    // it starts in lane 0.
    EXPECT_EQ(lanes, (std::vector{0, 6, 3, 0}));
}

TEST(LevelFlow, AnEndlessLevelRefillsAndEndsOnlyByItsTimer)
{
    Crossing party("_endlessZuplets: true, _levelTime: 60");
    // Six deaths are more than the four zuplets of the fixture and twice what loses a normal
    // level, so the pool has been refilled and deaths do not end the level.
    ASSERT_TRUE(party.RunUntil([&] { return party.Dead() == 6; }));
    party.HolderOf("Bridge").Tap();
    party.ExpectResult(LevelResult::Completed);
    EXPECT_GT(party.Rescued(), 6);
    EXPECT_LE(party.secondsLeft(), 0);
    // More than six were rescued in all, yet only four remain in the list.
    EXPECT_EQ(party.InState(ZupletInGameState::Rescued), 4);
    EXPECT_EQ(GameSession::instance->score.perfect, 0);
}

TEST(LevelFlow, EveryZupletIsFoundOnceUnderTheStateItIsInAsTheyMoveAndAreReplaced)
{
    // An endless level moves them from state to state and destroys the oldest dead and rescued; the pool is asked
    // for each of them by place at every frame, and must follow.
    Crossing party("_endlessZuplets: true, _levelTime: 60");
    const ZupletsInGameManager& pool = *LevelCommon::gameState()->zupletsInGameManager;
    int framesChecked = 0;
    // Returns whether the test has failed so far, which lets RunUntil stop at the first bad frame
    // instead of repeating the failure. As it returns a value it cannot use ASSERT, hence the
    // EXPECT followed by a continue on null.
    const auto check = [&] {
        // New for each frame but shared by the four states, so it catches a zuplet listed twice in
        // one state as well as one listed under two.
        std::set<const ZupletPS4*> seen;
        for (const ZupletInGameState state : {ZupletInGameState::Unspawned, ZupletInGameState::Spawned,
                                              ZupletInGameState::Rescued, ZupletInGameState::Dead}) {
            const auto name = static_cast<int>(state);
            for (int i = 0; i < pool.GetNumZupletsInState(state); ++i) {
                const Ref<ZupletPS4> zuplet = pool.GetZupletInState(state, i);
                EXPECT_TRUE(zuplet) << name << ' ' << i;
                if (!zuplet)
                    continue;
                EXPECT_TRUE(seen.insert(zuplet.get()).second) << name << ' ' << i << " is listed twice";
                if (state == ZupletInGameState::Unspawned)
                    EXPECT_FALSE(zuplet->object().activeSelf()) << i;
                if (state == ZupletInGameState::Spawned)
                    EXPECT_TRUE(zuplet->object().activeSelf()) << i;
            }
        }
        ++framesChecked;
        return ::testing::Test::HasFailure();
    };
    ASSERT_TRUE(party.RunUntil([&] { return check() || party.Dead() == 6; }));
    ASSERT_FALSE(::testing::Test::HasFailure());
    party.HolderOf("Bridge").Tap();
    ASSERT_TRUE(party.RunUntil([&] { return check() || party.Rescued() == 6; }, 50s));
    ASSERT_FALSE(::testing::Test::HasFailure());
    // Guards against a pass that hardly looked at anything.
    EXPECT_GT(framesChecked, 100);
}

TEST(LevelFlow, AnExtraLifeQueuesTheFirstDeadZupletAgain)
{
    Crossing party("_spawnTime: 10");
    EXPECT_FALSE(party.playing().AddExtraLife());
    ASSERT_TRUE(party.RunUntil([&] { return party.Dead() == 1; }));
    // Works only with a dead zuplet to bring back: it is refused before the first death and again
    // straight after that one was used. The four rescued at the end include the revived one.
    EXPECT_TRUE(party.playing().AddExtraLife());
    EXPECT_FALSE(party.playing().AddExtraLife());
    party.HolderOf("Bridge").Tap();
    party.ExpectResult(LevelResult::Completed);
    EXPECT_EQ(party.Rescued(), 4);
}

TEST(FastForward, TheTellingThatItTakesEverybodyGoesWhenNobodyFollows)
{
    Crossing party;
    party.phone(0).Send(kFastForward, {{"status", true}});
    party.RunFor(1s);
    ASSERT_TRUE(PushNotifications::instance->isShowing("IDS_FASTER_NEEDS_EVERYBODY"));
    // The vote is not withdrawn, so the message has to go by itself with time.
    party.RunFor(5s);
    EXPECT_FALSE(PushNotifications::instance->isShown());
}

TEST(FastForward, NeedsEveryVoteAndEndsWithTheLevel)
{
    Crossing party;
    party.HolderOf("Door").Tap();
    party.phone(0).Send(kFastForward, {{"status", true}});
    party.RunFor(1s);
    EXPECT_EQ(Time::scale(), 1);
    // Whoever asks alone is told why nothing happens.
    ASSERT_TRUE(PushNotifications::instance->isShown());
    EXPECT_EQ(party.Get<PushNotifications>().GetComponentInChildren<UiText>(Search::All)->term(),
              "IDS_FASTER_NEEDS_EVERYBODY");

    party.phone(1).Send(kFastForward, {{"status", true}});
    party.RunFor(0.1s);
    // Once everybody holds it, the telling goes.
    EXPECT_FALSE(PushNotifications::instance->isShowing("IDS_FASTER_NEEDS_EVERYBODY"));
    const float before = party.secondsLeft();
    party.RunFor(1s);
    // At double speed one second of running takes two off the level's timer.
    EXPECT_NEAR(before - party.secondsLeft(), 2, 0.01);

    party.phone(0).Send(kFastForward, {{"status", false}});
    party.RunFor(0.1s);
    EXPECT_EQ(Time::scale(), 1);

    // The vote of phone 1 still stands, so this one alone brings the speed back.
    party.phone(0).Send(kFastForward, {{"status", true}});
    ASSERT_TRUE(party.RunUntil([] { return Time::scale() == 2; }, 2s));
    EXPECT_EQ(MasterPitch(), 2);
    // The scene is left while still fast. Time scale and mixer pitch are global, and without a
    // reset both would carry over into the next scene.
    party.Load("fixtures/waiting_room");
    party.RunFrames(2);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(MasterPitch(), 1);
}

TEST(LevelFlow, ALevelOpenedOnItsOwnPlaysAndSavesNothing)
{
    TestParty party(Players{2});
    // A copy, since saveData() gives the live data and comparing that with itself would prove
    // nothing.
    const SaveData before = SaveHandler::instance->saveData();
    // Loads the scene directly instead of through StartLevel, so no world is started around it.
    // The result is still set in the session, but no music plays and the save stays as it was.
    party.Load("fixtures/crossing");
    party.RunFor(0.5s);
    EXPECT_FALSE(MainSystem::audioManager()->AnyMusicIsBeingPlayed());
    party.RunUntilPlaying();
    EXPECT_FALSE(MainSystem::audioManager()->AnyMusicIsBeingPlayed());
    party.HolderOf("Bridge").Tap();
    ASSERT_TRUE(party.RunUntilResult());
    EXPECT_EQ(GameSession::instance->levelStatus, LevelResult::Completed);
    EXPECT_EQ(SaveHandler::instance->saveData().levelStatus, before.levelStatus);
    EXPECT_EQ(SaveHandler::instance->saveData().worldStatus, before.worldStatus);
    EXPECT_EQ(SaveHandler::instance->saveData().userStats.numGamesWithoutProps, 0);
}

TEST(LevelFlow, WithoutAStartTubeNothingSpawnsAndTheTimerEndsIt)
{
    TestParty party(Players{2});
    party.WriteContent("tubeless.yaml", "{use: fixtures/crossing, ZupletsLevel: {_levelTime: 3}, remove: [Start]}");
    party.StartLevel("tubeless");
    ASSERT_TRUE(party.RunUntilResult());
    // Nobody died, but nobody was rescued either, so the time-out counts as a loss.
    EXPECT_EQ(GameSession::instance->levelStatus, LevelResult::Failed);
    EXPECT_TRUE(party.Walkers().empty());
}

}  // namespace
