/*
 * Plays the show that follows a win, from the sticker and the newborn creature to the next level,
 * and checks that it moves on even when its content is broken. The Rewards fixture is itself a
 * MenuParty, so tests call the phone and frame helpers directly. They reach the scene either by
 * winning real levels or by filling the session first and then calling OpenRewards, which goes
 * there directly. Counters on screen serve as the clock: tests wait for a text instead of fixed
 * times, then look at guests, trophies and the level index.
 */
#include "MenuParty.h"
#include "creatures/generation/ProceduralBase.h"
#include "engine/data/ContentRoots.h"
#include "engine/device/DataFolder.h"
#include "engine/ui/UiText.h"
#include "foundation/effects/SceneFader.h"
#include "frontend/rewards/HubNewZuplet.h"
#include "frontend/rewards/NewZuplet.h"
#include "frontend/rewards/NewZupletDispositor.h"
#include "level/hud/PushNotifications.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"
#include "support/Screenshot.h"
#include "support/UiChecks.h"
#include "support/game/TrophyShelf.h"

namespace {

class Rewards : public testing::Test, public MenuParty {
protected:
    // Gives the first world four copies of one short level, so that the indices 0 to 3 exist and a
    // third win still has a level to follow it.
    Rewards() { progression()._allWorlds[0]->worldBase->levels.assign(4, "fixtures/stroll"); }

    static GameProgression& progression() { return *GameProgression::instance; }
    static GameSession& session() { return *GameSession::instance; }
    static bool isInRewards() { return Scenes::active().name() == "Rewards"; }

    // Needs a running level. It ends after one scene change, so the caller has to check whether
    // that led to the rewards, the next level or elsewhere.
    void WinAndMoveOn()
    {
        ASSERT_TRUE(RunUntilResult());
        RunFor(1s);
        SendFromAll(msg::kReady);
        RunThroughSceneChange();
    }

    /// As if the first level had just been won, with whatever the test has put in the session.
    void OpenRewards()
    {
        // The level index is left alone. In a new session it is 0, which is why tests expect 1
        // once the show is over.
        session().world = progression()._allWorlds[0];
        SceneFader::instance->FadeToScene("Rewards");
        ASSERT_TRUE(RunUntil(isInRewards));
    }

    // Adds a creature to the save and names it as the newborn. Calling it repeatedly makes the
    // save grow, but the session keeps only the last one.
    void Hatch(ZupletShape shape)
    {
        session().SetGeneratedZuplet(progression().RewardNewZuplet(shape, ZupletFamilySubType::Move));
    }

    /// Puts in a copy of a file of the content that lacks one line.
    void WriteWithout(const std::string& file, const std::string& line)
    {
        // The line must be given with its indentation, since a match without it would leave the
        // leading spaces behind. The extra character erased is the line break. This has to run
        // before the scene loads the file.
        std::string text = ReadWholeFile(SourceFolder() / "content" / file).value();
        ASSERT_NE(text.find(line + "\n"), text.npos) << line;
        WriteContent(file, text.erase(text.find(line + "\n"), line.size() + 1));
    }

    [[nodiscard]] bool RunUntilCounter(std::string_view counter, std::string_view text)
    {
        // The label is looked up once and must exist already. Its text counts only while it is
        // active, so a number set on a hidden counter does not end the wait.
        const auto label = Part(fmt::format("{}/Text", counter)).GetComponent<UiText>();
        return RunUntil([&] { return label->object().activeInHierarchy() && label->text() == text; }, 10s);
    }
};

TEST_F(Rewards, AThirdWinShowsTheStickerAndTheNewbornAndPlayGoesOn)
{
    PlayLevel();
    WinAndMoveOn();
    WinAndMoveOn();
    ASSERT_EQ(session().levelIdx, 2);
    // One short of a full sticker, and set only after two wins so that it is the third that
    // completes it. The counter then reads 1.
    save().worldStatus[0].stickers = {99, 0, 0};
    WinAndMoveOn();

    ASSERT_TRUE(isInRewards());
    EXPECT_FALSE(Shows("NewZuplet"));
    ASSERT_TRUE(RunUntilCounter("StickerCounter", "1"));
    RunFor(1s);
    Screenshot().Save("reward_sticker");
    EXPECT_TRUE(PushNotifications::instance->isShown());

    ASSERT_TRUE(RunUntil([&] { return Shows("NewZuplet"); }));
    RunFor(2s);
    Screenshot().Save("reward_egg");
    RunFor(0.8s);
    Screenshot().Save("reward_hatch");
    ASSERT_TRUE(RunUntilCounter("ZupletCounter", "7"));
    RunFor(0.7s);
    Screenshot().Save("reward_newborn");
    // With the count the players read that the game goes on by itself.
    EXPECT_TRUE(Part("ZupletCounter/Pill/WhatNext").activeInHierarchy());
    EXPECT_EQ(Part("ZupletCounter/Pill/WhatNext").GetComponentInChildren<UiText>()->term(), "IDS_NEW_ZUPLET_INFO");
    // The save holds seven with the newborn, which stands in the slot, so six are left as guests.
    EXPECT_EQ(Part("Guests").GetComponentsInChildren<ProceduralBase>().size(), 6u);
    EXPECT_EQ(Part("Slot").GetComponentInChildren<ProceduralBase>()->skin()->ToZupletDNA(), save().zuplets.back());
    EXPECT_EQ(TextProblems(Part("Rewards")), std::vector<std::string>{});
    for (TestPhone& each : phones)
        EXPECT_EQ(each.screen(), msg::kWait);

    // No phone is pressed: the show has to find its own way to the next level.
    RunThroughSceneChange();
    RunUntilPlaying();
    EXPECT_EQ(session().levelIdx, 3);
    EXPECT_EQ(phone(1).screen(), msg::kControls);
}

TEST_F(Rewards, AStickerShowThatBreaksDownStillLeadsOn)
{
    WriteWithout("rewards/new_sticker.yaml",
                 "    - {filled: sprites/rewards/sphere_filled, border: sprites/rewards/sphere_border}");
    // The error is announced before the scene opens, as it is raised while the show runs.
    ExpectError("NewSticker on \"Rewards/NewSticker\" failed in a routine");
    session().unlockedStickerShapes = {ZupletShape::Sphere};
    OpenRewards();
    EXPECT_TRUE(RunUntil([] { return !isInRewards(); }, 20s));
    EXPECT_EQ(session().levelIdx, 1);
}

TEST_F(Rewards, ANewbornWithoutACameraRigStillLeadsOn)
{
    WriteWithout("rewards/new_zuplet.yaml", "    NewZupletCamera: {newZuplet: .., cameraParentAnimatorWrapper: ., "
                                            "animatedCameraInterpolator: BirthCamera, zoomOutCameraShot: WideShot}");
    ExpectError("no camera rig");
    Hatch(ZupletShape::Sphere);
    OpenRewards();
    EXPECT_TRUE(RunUntil([] { return !isInRewards(); }, 20s));
    EXPECT_EQ(session().levelIdx, 1);
}

TEST_F(Rewards, StickersAreCountedUpOneByOneAndTheLastOfAllIsATrophy)
{
    TrophyShelf shelf;
    progression().UnlockWorld(World::WorldID::Cold);
    for (WorldStatus& world : save().worldStatus)
        world.stickers = {100, 100, 100};
    session().unlockedStickerShapes = {ZupletShape::Sphere, ZupletShape::Triangle};
    // The scene lowers the longest step a frame may take: a frame of 0.2 seconds counts as 0.033.
    // The usual limit is noted here to check that it is restored after the scene.
    const float usualStep = Time::maxDelta();
    OpenRewards();

    RunFrame(0.2);
    EXPECT_FLOAT_EQ(Time::delta(), 0.033f);
    // All stickers are complete, nine in total, and two of them are new. The counter must
    // therefore stop at 8 on its way to 9 rather than jump to the end.
    ASSERT_TRUE(RunUntilCounter("StickerCounter", "8"));
    ASSERT_TRUE(RunUntilCounter("StickerCounter", "9"));
    RunFor(1s);
    Screenshot().Save("reward_sticker_triangle");
    EXPECT_EQ(shelf.TimesAwarded(Trophies::STICKER_FREAK), 1);

    // Waits for whichever comes first, so that a birth nobody earned fails at once in the next
    // check.
    EXPECT_TRUE(RunUntil([&] { return !isInRewards() || Shows("NewZuplet"); }, 6s));
    EXPECT_FALSE(isInRewards()) << "nobody is to be born";
    RunFor(1s);
    EXPECT_EQ(Time::maxDelta(), usualStep);
}

TEST_F(Rewards, AFullHouseWelcomesTheNewbornAndTwentyOfAShapeIsATrophy)
{
    TrophyShelf shelf;
    save().zuplets.clear();
    // The counter reads 22 after this loop: 2 spheres and 20 triangles, just enough for the
    // trophy. The last one hatched is the newborn, which leaves 21 guests.
    for (int i = 0; i < GameProgression::k_MaxZuplets; ++i)
        Hatch(i < 2 ? ZupletShape::Sphere : ZupletShape::Triangle);
    OpenRewards();

    ASSERT_TRUE(RunUntilCounter("ZupletCounter", "22"));
    EXPECT_EQ(Part("Guests").GetComponentsInChildren<ProceduralBase>().size(), 21u);
    EXPECT_EQ(shelf.TimesAwarded(Trophies::FAMILY_REALLY_MATTERS), 1);
    EXPECT_FALSE(shelf.TimesAwarded(Trophies::FAMILY_MATTERS) || shelf.TimesAwarded(Trophies::ZUPLETS_MAKER));
    RunFor(4.5s);
    Screenshot().Save("reward_crowd");
}

TEST_F(Rewards, DamagedCreaturesStayAwayAndAnEmptySaveStillEnds)
{
    // A creature without arms is still counted but not shown: 6 + 1 newborn make 7, and of the 6
    // possible guests 5 appear.
    save().zuplets[0].arms = 0;
    Hatch(ZupletShape::Sphere);
    OpenRewards();
    ASSERT_TRUE(RunUntilCounter("ZupletCounter", "7"));
    EXPECT_EQ(Part("Guests").GetComponentsInChildren<ProceduralBase>().size(), 5u);

    const auto saved = std::exchange(save().zuplets, {});
    // The newborn has to go as well, or the scene would still have somebody to present beside the
    // empty save.
    session().SetGeneratedZuplet(nullptr);
    Load("Rewards");
    ASSERT_TRUE(RunUntilCounter("ZupletCounter", "0"));
    EXPECT_TRUE(Part("Guests").GetComponentsInChildren<ProceduralBase>().empty());
    save().zuplets = saved;
    EXPECT_TRUE(RunUntil([] { return !isInRewards(); }, 10s));
}

TEST(WelcomeRings, TheWidestRingMakesRoomForEverybody)
{
    TestWorld world;
    const auto rings = world
                           .Add("- NewZupletDispositor: {angle: 120, rings: [{radius: 3, numZuplets: 5}, "
                                "{radius: 5, numZuplets: 7}]}")
                           ->GetComponent<NewZupletDispositor>();
    // The rings are set up for 5 + 7 = 12, so the widest has to take 9 instead of 7 to make 14.
    std::vector<Vec3> places = rings->GetAvailablePositions(14);
    ASSERT_EQ(places.size(), 14u);

    std::vector<int> innerYaws;
    // The first five places belong to the inner ring. Across 120 degrees they leave four gaps of
    // 30, from -60 to 60; sorting makes the check independent of their order.
    for (const Vec3 place : std::span(places).first(5))
        innerYaws.push_back(RoundToInt(SignedAngle(-Vec3::Forward(), place, Vec3::Up())));
    std::ranges::sort(innerYaws);
    EXPECT_EQ(innerYaws, (std::vector{-60, -30, 0, 30, 60}));

    // The outer ring has a place every 15 degrees.
    EXPECT_EQ(rings->GetIntoFOVPositions(places).size(), 2u);
    EXPECT_EQ(places.size(), 12u);
}

TEST_F(Rewards, AMasterWhoLeavesMeanwhileIsMissedInTheNextLevel)
{
    Join("Cat");
    PlayLevel();
    save().worldStatus[0].stickers = {99, 99, 99};
    WinAndMoveOn();
    ASSERT_TRUE(isInRewards());
    Leave(0);
    // The absence begins in the rewards, but the vote comes up only in the level after them, hence
    // the long wait.
    ASSERT_TRUE(RunUntil([&] { return phone(1).screen() == msg::kVoteScreen; }, 90s));
    Press(1, msg::kVote);
    Press(2, msg::kVote);
    RunThroughSceneChange();
    RunUntilPlaying();
    EXPECT_EQ(session().levelIdx, 1);
    // The restart leaves the first seat out, and the second player has become the master.
    EXPECT_TRUE(input().IsMaster(Seat(1)));
}

TEST_F(Rewards, TheLastLevelOfTheLastWorldLeadsToTheCreditsOnlyOnce)
{
    progression().UnlockWorld(World::WorldID::Cold);
    for (const auto& world : progression()._allWorlds) {
        world->worldBase->levels.assign(2, "fixtures/stroll");
        progression().UpdateLevelStatus(*world->worldBase, 0, 100, 4, 0);
        // Everything but the last level of the last world counts as played, so the next win is the
        // one that completes the game.
        if (world != progression()._allWorlds.back())
            progression().UpdateLevelStatus(*world->worldBase, 1, 100, 4, 0);
    }
    const auto winTheLastLevel = [this] {
        OpenWorlds();
        Choose(2, false);
        ChooseLevel(1);
        PlayLevel();
        WinAndMoveOn();
    };

    winTheLastLevel();
    ASSERT_EQ(Scenes::active().name(), "Credits");
    EXPECT_EQ(phone(0).screen(), msg::kWait);
    // A phone that drops and returns during the credits must not keep them from ending in the
    // menu.
    Leave(1);
    Rejoin(1);
    ASSERT_TRUE(RunUntil(isInMenu, 60s));
    RunFor(2s);
    EXPECT_FALSE(MenuState()["mainMenu"].is_null());

    // The same win again is no longer the first, so the scene change must lead to the menu without
    // the credits.
    winTheLastLevel();
    ASSERT_TRUE(isInMenu());
    EXPECT_EQ(phone(0).screen(), msg::kMenu);
    EXPECT_FALSE(MenuState()["mainMenu"].is_null());
}

}  // namespace
