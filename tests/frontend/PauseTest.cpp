/*
 * Drives the game through simulated phones and checks what pausing, restarting, leaving and voting
 * do to it. Tests built on PlayingParty begin inside a running level; they press buttons, drop or
 * rejoin phones, let time pass, then compare the overlay shown, the screen a phone was told to
 * display and whether game time advances. The pause menu and the vote over missing players both
 * halt the clock, so several tests switch between the two. Delays matter: an absence of 2.5
 * seconds is overlooked, while 3.1 seconds must bring up the vote.
 */
#include "MenuParty.h"

#include "controllers/phases/ServerStates.h"

#include "engine/device/DataFolder.h"
#include "engine/ui/UiText.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/SceneFader.h"
#include "level/LevelCommon.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/WinGameSubstate.h"
#include "phonelink/Client.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"
#include "support/Screenshot.h"

namespace {

/// A party in the middle of a level.
struct PlayingParty : MenuParty {
    // The level is already running when a test body begins, so tests that need the menu or the
    // loading phase use MenuParty directly.
    explicit PlayingParty(Players players = {}) : MenuParty(players) { PlayLevel(); }

    // Reads the newest kPaused message the phone got, so it tells which pause screen the phone was
    // last given, not whether the menu is still open.
    std::string PauseState(int phoneIndex = 0) { return phone(phoneIndex).Last(msg::kPaused).at("state"); }

    // Compares game time across one frame. The frame before it lets a pause or resume that was
    // just asked for take effect, so that the change itself is not measured. A call therefore
    // moves a running game on by two frames.
    bool isTimeRunning()
    {
        RunFrame();
        const double before = Time::now();
        RunFrame();
        return Time::now() > before;
    }

    /// Runs into the level that comes next, which must be a fresh one.
    void RunIntoNewLevel()
    {
        // Taken before the change and tested after it: the reference turns false once the old
        // level is gone, so a change that kept the same level alive fails here. The assertion ends
        // this helper, not the test that calls it.
        const Ref<LevelCommon> previous = LevelCommon::Get();
        RunThroughSceneChange();
        ASSERT_FALSE(previous);
        RunUntilPlaying();
    }

    // Finds the phones that hold the two door controls at the time of the call, so it works
    // however the controls were dealt. The level must be running and both controls must be held.
    void Win()
    {
        HolderOf("FirstDoor").Tap();
        HolderOf("SecondDoor").Tap();
        ASSERT_TRUE(RunUntilResult());
        ASSERT_EQ(GameSession::instance->levelStatus, LevelResult::Completed);
    }
};

TEST(Pause, HoldsTheGameThroughItsScreensAndSavesTheVolume)
{
    PlayingParty party;
    // The second phone may open the menu, though only the master can work it afterwards.
    party.Press(1, msg::kPause);
    EXPECT_FALSE(party.isTimeRunning());
    EXPECT_EQ(party.PauseState(),
              R"({"pause":{"continue":true,"restart":true,"sound":true,"exit":true},"sound":null})");

    party.Press(0, msg::kSoundScreen);
    // Type 0 is the music and type 1 the effects, and the value is a change, not a level: 10 - 3
    // gives 7. The largest int checks that the effects stop at 10 and that adding a huge step does
    // not wrap round.
    party.Press(0, msg::kVolume, {{"type", 0}, {"value", -3}});
    party.Press(0, msg::kVolume, {{"type", 1}, {"value", std::numeric_limits<int>::max()}});
    EXPECT_EQ(party.PauseState(), R"({"pause":null,"sound":{"music":7,"sfx":10}})");
    EXPECT_NEAR(MainSystem::audioManager()->GetGlobalMusicVolume(), 0.7f, 1e-3f);
    EXPECT_FALSE(party.isTimeRunning());

    party.Press(0, msg::kBack);
    EXPECT_TRUE(party.Shows("PauseMenu"));
    EXPECT_FALSE(party.isTimeRunning());
    // Looked at after leaving the sound screen, whose 7 steps of 10 are stored as 70.
    EXPECT_EQ(party.save().systemSettings.bgmVolume, 70);

    party.Press(0, msg::kPause);
    EXPECT_TRUE(party.isTimeRunning());
    EXPECT_EQ(party.phone(1).screen(), msg::kControls);
}

TEST(Pause, RestartsAndExitsTheLevel)
{
    PlayingParty party;
    party.Press(0, msg::kPause);
    party.Press(0, msg::kRestart);
    // A pause pressed while the restart is under way must not carry over: the new level has to
    // start with time running and the controls on the phones.
    party.Press(1, msg::kPause);
    party.RunIntoNewLevel();
    EXPECT_TRUE(party.isTimeRunning());
    EXPECT_EQ(party.phone(0).screen(), msg::kControls);

    party.Press(0, msg::kPause);
    party.Press(0, msg::kExit);
    party.RunThroughSceneChange();
    EXPECT_TRUE(party.Shows("MainMenu/Buttons"));
    // Leaving from the pause menu has to give the clock back, or the main menu would stand still.
    EXPECT_TRUE(party.isTimeRunning());
    EXPECT_EQ(party.phone(0).screen(), msg::kMenu);
}

TEST(Pause, IsWorkedByTheMasterAlone)
{
    PlayingParty party;
    party.Press(1, msg::kPause);
    // Empties the list of messages the master has received, so that the later check sees just what
    // the second phone's presses caused. An empty list means that none of them changed a screen.
    party.phone(0).TakeIds();
    party.Press(1, msg::kVolume, {{"type", 0}, {"value", -3}});
    for (const int id : {msg::kSoundScreen, msg::kBack, msg::kRestart, msg::kExit})
        party.Press(1, id);
    EXPECT_TRUE(party.phone(0).TakeIds().empty());
    EXPECT_TRUE(party.Shows("PauseMenu"));
    EXPECT_FALSE(SceneFader::instance->isChangingScene());
}

TEST(Disconnection, APhoneThatDropsWhileTheLevelLoadsIsMissedWhenItStarts)
{
    MenuParty party(Players{3});
    party.OpenSelection();
    party.SendFromAll(msg::kConfirm);
    // Three frames after the confirmation the level is still loading, so the phone drops before
    // there is a level to notice it.
    party.RunFrames(3);
    party.Leave(2);
    ASSERT_TRUE(party.RunUntil([&] { return party.phone(0).screen() == msg::kVoteScreen; }, 60s));
    party.Rejoin(2);
    EXPECT_EQ(party.phone(2).screen(), msg::kControls);
    // The time scale must be back at 1, which shows that the returning phone ended the wait
    // without a vote.
    EXPECT_TRUE(party.RunUntil([] { return Time::scale() == 1; }));
}

/// The first phone pauses and leaves, and the one left asks for a restart, which needs two.
void AskALoneRestart(PlayingParty& party)
{
    // The pause comes before the departure because an open pause menu keeps the vote away, and the
    // remaining phone needs that menu to ask for a restart.
    party.Press(0, msg::kPause);
    party.Leave(0);
    party.Press(1, msg::kRestart);
    EXPECT_TRUE(party.Shows("NotEnoughPlayers"));
}

TEST(Pause, RefusesALoneRestartUntilSomebodyJoins)
{
    PlayingParty party;
    AskALoneRestart(party);
    EXPECT_FALSE(SceneFader::instance->isChangingScene());

    party.Join("Cat");
    EXPECT_FALSE(party.Shows("NotEnoughPlayers"));
    party.Press(1, msg::kRestart);
    party.RunIntoNewLevel();
    // The newcomer is the third phone, index 2, and gets a control of its own in the new level.
    EXPECT_EQ(party.phone(2).controls().size(), 1);
    // Five seconds is well past the delay for a missing player, so the phone that left before the
    // restart is no longer waited for.
    party.RunFor(5s);
    EXPECT_FALSE(party.Shows("Disconnection"));
}

TEST(Pause, TakesTheNoticeOfTooFewPlayersDownWhenOneComesBack)
{
    PlayingParty party;
    AskALoneRestart(party);

    party.Rejoin(0);
    party.RunFrame();
    EXPECT_FALSE(party.Shows("NotEnoughPlayers"));
    EXPECT_TRUE(party.Shows("PauseMenu"));
    // The restart is still obeyed from the second phone, although the first one is back.
    party.Press(1, msg::kRestart);
    party.RunIntoNewLevel();
    EXPECT_EQ(party.input().numActivePlayers(), 2);
}

TEST(Disconnection, APhoneComesBackToItsSeatAndControls)
{
    PlayingParty party;
    const std::vector<int> controls = party.phone(1).controls();
    party.Leave(1);
    // The first absence ends before the vote is due. Together with the 2 seconds after the return,
    // 4.5 have passed, so a countdown that went on after the phone came back would show the
    // overlay.
    party.RunFor(2.5s);
    party.Rejoin(1);
    party.RunFor(2s);
    EXPECT_FALSE(party.Shows("Disconnection"));

    party.Leave(1);
    party.RunFor(3.1s);
    EXPECT_EQ(party.Part("Missing/Of1/Name").GetComponent<UiText>()->text(), "Ben");
    EXPECT_TRUE(party.Shows("Disconnection/JoinCard"));
    EXPECT_FALSE(party.isTimeRunning());
    EXPECT_EQ(party.phone(0).screen(), msg::kVoteScreen);

    party.Rejoin(1);
    EXPECT_FALSE(party.Shows("Disconnection"));
    EXPECT_EQ(party.phone(0).screen(), msg::kControls);
    EXPECT_EQ(party.phone(1).screen(), msg::kControls);
    // The very same controls must come back, not a new deal; winning at the end proves that they
    // still work.
    EXPECT_EQ(party.phone(1).controls(), controls);
    EXPECT_EQ(party.Seat(1).uid, party.phone(1).uid());
    party.Win();
}

TEST(Disconnection, TakesTurnsWithThePauseMenu)
{
    PlayingParty party(Players{3});
    party.Press(0, msg::kPause);
    party.Leave(2);
    party.RunFor(5s);
    EXPECT_FALSE(party.Shows("Disconnection"));

    // Closing the menu brings up the vote at once, since the absence lasted longer than the delay
    // while the game was paused.
    party.Press(0, msg::kPause);
    EXPECT_TRUE(party.Shows("Missing/Of1/MissingPlayer"));
    EXPECT_EQ(party.phone(0).screen(), msg::kVoteScreen);
    party.Press(0, msg::kPause);
    EXPECT_FALSE(party.Shows("Disconnection"));
    EXPECT_FALSE(party.isTimeRunning());

    party.Rejoin(2);
    // The third phone came back behind the menu, so this time closing it leads straight into the
    // game.
    party.Press(0, msg::kPause);
    EXPECT_FALSE(party.Shows("Disconnection"));
    EXPECT_TRUE(party.isTimeRunning());
}

TEST(Disconnection, AUnanimousVoteRestartsWithWhoIsLeft)
{
    PlayingParty party(Players{4});
    party.Leave(0);
    party.RunFor(3.1s);
    party.Press(1, msg::kVote);
    EXPECT_TRUE(party.Shows("Votes/Of3/A/Ok"));

    // Another departure calls the vote again.
    party.Leave(3);
    EXPECT_TRUE(party.Shows("Missing/Of2/B/MissingPlayer"));
    // The first voter's earlier vote was dropped when the fourth phone left. This is one vote of
    // two, so nothing may start until the first voter votes again.
    party.Press(2, msg::kVote);
    EXPECT_FALSE(SceneFader::instance->isChangingScene());

    party.Press(1, msg::kVote);
    party.RunIntoNewLevel();
    EXPECT_EQ(party.input().numActivePlayers(), 2);
    party.Win();
}

// One player cannot go on with a level, so the vote that would restart it for two or more leads to
// the menu here.
TEST(Disconnection, ALonePlayersVoteLeadsToTheMenu)
{
    PlayingParty party;
    party.Leave(0);
    party.RunFor(3.1s);
    party.Press(1, msg::kVote);
    party.RunThroughSceneChange();
    EXPECT_TRUE(party.Shows("Buttons/NeedTwo"));
    EXPECT_TRUE(party.isTimeRunning());
    EXPECT_EQ(party.phone(1).screen(), msg::kMenu);
}

TEST(Disconnection, AfterAWinTheVoteKeepsTheResultAndALateJoinerPlaysNext)
{
    PlayingParty party(Players{3});
    TestPhone& late = party.Join("Dan");
    party.Win();
    EXPECT_EQ(late.screen(), msg::kWait);

    party.Leave(0);
    party.RunFor(3.1s);
    // After the result another message is used for voting. The two remaining players suffice; the
    // late joiner, who only waits, need not vote.
    party.Press(1, msg::kVoteAfterLevel);
    party.Press(2, msg::kVoteAfterLevel);
    EXPECT_FALSE(party.Shows("Disconnection"));
    EXPECT_EQ(party.phone(1).screen(), msg::kResult);
    party.RunFor(1s);
    Screenshot().Save("result_after_vote");

    party.SendFromAll(msg::kReady);
    ASSERT_TRUE(party.RunUntil([&] { return late.screen() == msg::kControls; }, 90s));
    EXPECT_EQ(GameSession::instance->levelIdx, 1);
    // Three again: the two who stayed and the late joiner, who takes part from this level on.
    EXPECT_EQ(party.input().numActivePlayers(), 3);
}

TEST(Disconnection, APhoneThatDropsJustBeforeTheWinCostsNoWin)
{
    const auto isWon = [] { return Scenes::Find<GameSubstates>()->IsInState<WinGameSubstate>(); };
    const auto bestScore = [] {
        return GameProgression::instance->GetLevelBestScore(*GameSession::instance->world->worldBase, 0);
    };
    // Gives the game time at which the doors were opened, the zero point for both runs.
    const auto openDoors = [](PlayingParty& party) {
        party.HolderOf("FirstDoor").Tap();
        party.HolderOf("SecondDoor").Tap();
        return Time::now();
    };
    double secondsToWin = 0;
    {
        // A first run measures how long the win takes after the doors open. It has its own block
        // so that its party is gone before the second one is set up.
        PlayingParty rehearsal(Players{3});
        const double start = openDoors(rehearsal);
        ASSERT_TRUE(rehearsal.RunUntil(isWon, 200s));
        secondsToWin = Time::now() - start;
    }

    PlayingParty party(Players{3});
    const double start = openDoors(party);
    // Stops 1.5 seconds short of the win. A missing phone is announced only after more than 2.5
    // seconds, so the win falls between the departure and the vote.
    ASSERT_TRUE(party.RunUntil([&] { return Time::now() - start >= secondsToWin - 1.5; }, 200s));
    ASSERT_FALSE(isWon());
    // A store reaches the disk a little after it is made.
    auto& link = Engine::Get<phonelink::Client>();
    link.FinishStoring();
    const auto stored = ReadWholeFile(party.dataFolder() / "platform.json");
    party.Leave(2);
    ASSERT_TRUE(party.RunUntil([&] { return party.Shows("Disconnection"); }));
    // The vote is called during the cinematic, and the win is already stored.
    EXPECT_TRUE(isWon());
    EXPECT_EQ(party.input().states->currentState, party.input().states->playing);
    EXPECT_EQ(bestScore(), GameSession::instance->score.GetTotal());
    EXPECT_GT(bestScore(), 0);
    link.FinishStoring();
    EXPECT_TRUE(ReadWholeFile(party.dataFolder() / "platform.json") != stored);
    party.RunFrame();
    Screenshot().Save("vote_during_win");

    party.Press(0, msg::kVote);
    party.Press(1, msg::kVote);
    // The vote merely closes the overlay: restarting here would throw away the win, so the phones
    // return to their controls and the level runs on to its result.
    EXPECT_FALSE(party.Shows("Disconnection"));
    EXPECT_FALSE(SceneFader::instance->isChangingScene());
    EXPECT_EQ(party.phone(0).screen(), msg::kControls);
    ASSERT_TRUE(party.RunUntilResult());
    EXPECT_EQ(GameSession::instance->levelStatus, LevelResult::Completed);
    EXPECT_EQ(party.phone(1).screen(), msg::kResult);
    party.RunFor(1s);
    Screenshot().Save("result_after_vote");

    party.SendFromAll(msg::kReady);
    ASSERT_TRUE(party.RunUntil([&] { return party.phone(0).screen() == msg::kControls; }, 90s));
    EXPECT_EQ(GameSession::instance->levelIdx, 1);
    EXPECT_EQ(party.input().numActivePlayers(), 2);
}

TEST(Disconnection, ADesertedLevelWaitsForItsPlayersUntilSomebodyNewWantsToPlay)
{
    // With four seats kept, the newcomer is not even queued.
    for (const auto& [players, isPaused] : {std::pair{2, false}, {4, true}}) {
        SCOPED_TRACE(players);
        PlayingParty party(Players{players});
        if (isPaused)
            party.Press(0, msg::kPause);
        std::ranges::for_each(party.phones, &TestPhone::Leave);
        party.RunFor(25s);
        EXPECT_FALSE(party.isInMenu());

        TestPhone& newcomer = party.Join("Eve");
        party.RunThroughSceneChange();
        // Those who left have the indices 0 to players - 1, so this index is the newcomer's own
        // phone, which connects again once the menu is there.
        party.Rejoin(players);
        EXPECT_EQ(newcomer.screen(), msg::kMenu);
        EXPECT_TRUE(party.isTimeRunning());
    }
}

TEST(Disconnection, ANewPartyOnFreshPhonesTakesOverALevelThatAllItsPlayersHaveLeft)
{
    constexpr int kFull = 66;
    // With three players gone, one seat is free; with four, none.
    for (const int players : {3, 4}) {
        SCOPED_TRACE(players);
        PlayingParty party(Players{players});
        // Kept to show that the same level starts over rather than the next one.
        const int level = GameSession::instance->levelIdx;
        std::ranges::for_each(party.phones, &TestPhone::Leave);
        party.RunFor(30s);

        // Browsers with nothing stored are strangers to the host. One that finds no seat asks again, as the page does.
        std::vector<TestPhone*> newcomers;
        for (const char* name : {"Xena", "Yuri", "Zoe"})
            newcomers.push_back(&party.Join(name));
        EXPECT_FALSE(party.isInMenu());
        // Asking again is part of the condition, so refused phones keep trying while the game
        // runs. With three players gone, one newcomer can sit down at once and two are turned
        // away; with four gone, all three are.
        ASSERT_TRUE(party.RunUntil(
            [&] {
                for (TestPhone* newcomer : newcomers)
                    if (newcomer->screen() == kFull)
                        newcomer->Join();
                return SceneFader::instance->isChangingScene();
            },
            25s));
        ASSERT_TRUE(party.RunUntil([] { return !SceneFader::instance->isChangingScene(); }));
        party.RunUntilPlaying();

        // The level starts over, the controls dealt among them.
        EXPECT_FALSE(party.isInMenu());
        EXPECT_EQ(GameSession::instance->levelIdx, level);
        EXPECT_EQ(party.input().numActivePlayers(), 3);
        for (TestPhone* newcomer : newcomers)
            EXPECT_EQ(newcomer->screen(), msg::kControls);
        EXPECT_TRUE(party.isTimeRunning());
    }
}

TEST(Disconnection, SettingsThatAllFourHaveLeftOpenCloseForANewcomer)
{
    MenuParty party(Players{4});
    party.OpenMenu();
    // In the menu the pause button opens the settings, which nobody is left to close.
    party.Press(0, msg::kPause);
    std::ranges::for_each(party.phones, &TestPhone::Leave);
    TestPhone& newcomer = party.Join("Eve");
    party.Rejoin(4);
    EXPECT_EQ(newcomer.screen(), msg::kMenu);
}

TEST(Disconnection, FastForwardDoesNotStartTheGameBehindTheVote)
{
    constexpr int kFaster = 67;
    PlayingParty party;
    party.Leave(1);
    party.RunFor(3.1s);
    party.Press(0, kFaster, {{"status", true}});
    // The phones swap places: one is missing throughout, so the vote stays up while both have
    // asked for fast-forward. Neither request may set the halted clock going.
    party.Leave(0);
    party.Rejoin(1);
    party.Press(1, kFaster, {{"status", true}});
    EXPECT_TRUE(party.Shows("Disconnection"));
    EXPECT_FALSE(party.isTimeRunning());
}

}  // namespace
