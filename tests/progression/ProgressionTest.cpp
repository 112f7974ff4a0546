/*
 * Tests what a saved game remembers and unlocks: best results, worlds, stickers, creatures, props
 * and a trophy. The fixture sets up a party of two and replaces the world list, and the tests then
 * call the progression or the session directly instead of playing levels. Those calls write to the
 * live save data that the tests read back, so the order of calls within a test is part of what it
 * checks.
 */
#include "support/game/TestParty.h"

#include "controllers/ServerInputManager.h"
#include "creatures/generation/PropDef.h"
#include "creatures/generation/ZupletSkin.h"
#include "foundation/effects/SceneFader.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"
#include "support/game/TrophyShelf.h"

namespace {

using enum ZupletShape;

/// Two small worlds of its own, so that the rules are tested apart from the shipped lists.
class Progression : public testing::Test {
protected:
    // Runs anew for each test, as the framework builds a fresh fixture every time. The empty entry
    // makes a gap: index 1 of the first world names no level, so its levels are 0 and 2. The
    // second world asks for 4 seeds, one more than the 3 that these tests earn on a single level.
    Progression()
    {
        progression.SetFields(R"(
_allWorlds:
  - worldBase: {type: Move, worldID: Move, seedsToUnlock: 0, levels: [fixtures/crossing, "", fixtures/crossing]}
    winSceneTemplate: !template worlds/move/win_scene
  - worldBase: {type: Heat, worldID: Heat, seedsToUnlock: 4, levels: [fixtures/crossing]})");
    }

    const World& world(std::size_t index) const { return *progression._allWorlds[index]->worldBase; }

    // Members are initialised in the order of their declaration, so the party is built before the
    // references below read the instance pointers. Keep it first.
    TestParty party{Players{2}};
    GameProgression& progression = *GameProgression::instance;
    GameSession& session = *GameSession::instance;
    SaveData& save = SaveHandler::instance->saveData();
};

TEST_F(Progression, ANewGameHasSixCreaturesOneWorldAndTheStarterProps)
{
    std::vector<ZupletShape> shapes;
    for (const ZupletDNA& dna : save.zuplets)
        shapes.push_back(dna.ToZupletSkin()->GetShape());
    EXPECT_EQ(shapes, (std::vector{Square, Square, Square, Square, Triangle, Sphere}));
    EXPECT_TRUE(save.userStats.firstTimePlaying);
    EXPECT_TRUE(progression.IsWorldUnlocked(world(0)));
    EXPECT_FALSE(progression.IsWorldUnlocked(world(1)));
    for (const auto& prop : progression.propsDictionary->propsDefs)
        EXPECT_EQ(progression.IsPropUnlocked(prop), prop->unlockedOnNewGame) << prop->name;
}

// The bests are kept apart from each other. The second call ties at 500, so the photos stay those
// of two players, but its 3 seeds join the 4 of the first call to make the level perfect. The
// third call's 501 brings the photo of the newcomer, while its 0 seeds leave the 3 in place.
TEST_F(Progression, EachBestOnlyGrowsAndATieKeepsTheOldTeam)
{
    progression.UpdateLevelStatus(world(0), 0, 500, 4, 1);
    party.Join("Cat");
    progression.UpdateLevelStatus(world(0), 0, 500, 2, 3);
    EXPECT_EQ(progression.GetLevelBestScorePhotos(world(0), 0).size(), 2u);
    EXPECT_TRUE(progression.LevelWasPerfect(world(0), 0));

    progression.UpdateLevelStatus(world(0), 0, 501, 2, 0);
    EXPECT_EQ(progression.GetLevelBestScorePhotos(world(0), 0).size(), 3u);
    EXPECT_EQ(progression.GetLevelSeeds(world(0), 0), 3);
}

// 3 seeds fall short of the 4 needed, and 1 more from level 2 makes them up. With the gap left
// out, levels 0 and 2 are the whole first world; the second is still unplayed, so the game is not
// complete.
TEST_F(Progression, SeedsUnlockAWorldAndAGapDoesNotHoldUpCompletion)
{
    progression.UpdateLevelStatus(world(0), 0, 1, 4, 3);
    EXPECT_FALSE(progression.IsWorldUnlocked(world(1)));
    progression.UpdateLevelStatus(world(0), 2, 1, 4, 1);
    EXPECT_TRUE(progression.IsWorldUnlocked(world(1)));
    EXPECT_TRUE(progression.AreAllLevelsOfWorldPlayed(*progression._allWorlds[0]));
    EXPECT_FALSE(progression.AreAllWorldsCompleted());
}

TEST_F(Progression, AStickerIsReportedByTheLevelThatCompletesItAndEveryThirdWinHatchesACreature)
{
    session.world = progression._allWorlds[0];
    session.score.zuplets = 10650;
    std::vector<std::size_t> newStickers, creatures;
    // Loops on the session's own field, so that each save sees the next number of wins.
    for (session.levelsWonThisSession = 1; session.levelsWonThisSession <= 4; ++session.levelsWonThisSession) {
        session.zupletsRescuedShapes = {Square, Square, Square, Square, Sphere};
        // Emptied so that the size read below counts the stickers of this level alone.
        session.unlockedStickerShapes.clear();
        session.UpdateSaveGame();
        newStickers.push_back(session.unlockedStickerShapes.size());
        creatures.push_back(save.zuplets.size());
    }
    // The Squares add up to 4, 8, 12 and 16, and their sticker comes with the 12. Four Spheres
    // read as 40, or 10 for each, which fits a goal of ten.
    EXPECT_EQ(newStickers, (std::vector<std::size_t>{0, 0, 1, 0}));
    EXPECT_EQ(creatures, (std::vector<std::size_t>{6, 6, 7, 7}));
    EXPECT_EQ(session.GetStickersProgress(), (std::array{100, 0, 40}));
    EXPECT_EQ(progression.GetWorldBestScore(world(0)), 9999);
}

TEST_F(Progression, MakingRoomInAFullSaveLeavesThePlayersTheirCreatures)
{
    while (std::ssize(save.zuplets) < GameProgression::k_MaxZuplets)
        progression.RewardNewZuplet(Triangle, ZupletFamilySubType::Cold);
    // A copy, because the reward below shifts the saved list. Index 20 exists in it just when the
    // limit is above 20.
    const auto before = save.zuplets;
    const DevicePtr player = ServerInputManager::instance->sortedConnections[1];
    session.zupletsSelected = {3, 20, 11, 12};
    player->selectedZuplet = 20;

    progression.RewardNewZuplet(Sphere, ZupletFamilySubType::Heat);
    EXPECT_EQ(save.zuplets.size(), before.size());
    // Creature 11 has made way: 3 stays, 20 and 12 move down by one, and the slot that held 11 is
    // emptied. An index left as it was would point at the next creature.
    EXPECT_EQ(session.zupletsSelected, (std::array{3, 19, GameSession::kNoZuplet, 11}));
    EXPECT_EQ(save.zuplets.at(static_cast<std::size_t>(player->selectedZuplet)), before[20]);
}

TEST_F(Progression, UnknownAndRepeatedPropIdsStaySavedButDoNotCount)
{
    const std::size_t known = progression.unlockedProps.size();
    save.props.insert(save.props.end(), {save.props.front(), 12345});
    party.ExpectError("12345");
    progression.Init();
    EXPECT_EQ(progression.unlockedProps.size(), known);
    EXPECT_EQ(save.props.size(), known + 2);
}

TEST_F(Progression, ALevelThatTheWorldLacksIsRefused)
{
    // One below the range, the gap, and one past the last index.
    for (const int level : {-1, 1, 3})
        session.ZupletsSelected(progression._allWorlds[0], level);
    EXPECT_EQ(party.CountLogged("level idx out of bounds"), 3);
    EXPECT_FALSE(session.IsSessionActive());
    EXPECT_FALSE(SceneFader::instance->isChangingScene());
}

TEST_F(Progression, SteppingBackSkipsAGapAndATeamForOneLevelChangesEachTime)
{
    session.SetFields("zupletsTeamType: RandomPerLevel");
    session.ZupletsSelected(progression._allWorlds[0], 2);
    const auto team = session.zupletsSelected;
    party.RunThroughSceneChange();
    session.StartPrevious();
    // The index and the team are read before the scene change has run, so StartPrevious must set
    // both itself.
    EXPECT_EQ(session.levelIdx, 0);
    EXPECT_NE(session.zupletsSelected, team);

    party.RunThroughSceneChange();
    session.StartPrevious();
    party.RunThroughSceneChange();
    EXPECT_EQ(Scenes::active().name(), "ZupletsMenu");
}

TEST_F(Progression, AGapDoesNotCostThreeFriendsTheirTrophy)
{
    TrophyShelf shelf;
    party.Join("Cat");
    session.world = progression._allWorlds[0];
    // The list has three entries but two levels, so the second win completes the world.
    for (session.levelsWonThisSession = 1; session.levelsWonThisSession <= 2; ++session.levelsWonThisSession) {
        EXPECT_EQ(shelf.TimesAwarded(Trophies::FRIEND_POWER), 0);
        session.UpdateSaveGame();
    }
    EXPECT_EQ(shelf.TimesAwarded(Trophies::FRIEND_POWER), 1);
}

TEST_F(Progression, ACreatureThatIsTakenIsNotGivenTwice)
{
    for (const DevicePtr& player : ServerInputManager::instance->players()) {
        player->selectedZuplet = 5;
        session.OnPlayerSelectedZuplet(*player);
    }
    session.FillWithRandomZuplets();
    EXPECT_EQ(session.zupletsSelected[0], 5);
    const std::set<int> team(session.zupletsSelected.begin(), session.zupletsSelected.end());
    EXPECT_EQ(team.size(), 4u);
    // A set is sorted, so checking its first element rules out a negative index in all four slots.
    EXPECT_GE(*team.begin(), 0);
}

}  // namespace
