/*
 * Carries one play-through from scene to scene. ZupletsSelected fixes the world, the level and the
 * team, and StartGame loads the scene. A win is booked through KeepWin and UpdateSaveGame, after
 * which MoveOnFromResult chooses between a retry, the rewards and the next level. ResetLevelState
 * wipes what belongs to a single level, while the world and the count of wins live on. The team is
 * held as indices into the save's creature list, so a removal there has to be reported through
 * OnSavedZupletRemoved.
 */
#include "progression/GameSession.h"

#include "controllers/ServerInputManager.h"
#include "engine/scene/Scenes.h"
#include "foundation/effects/SceneFader.h"
#include "foundation/helpers/HArray.h"
#include "level/LevelCommon.h"
#include "level/virus_events/ServerVirusEventsManager.h"
#include "platform/PlatformManagerServer.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameProgression.h"
#include "progression/WorldServer.h"
#include "traps/controls/LevelControls.h"

namespace {

constexpr int kWinsPerNewZuplet = 3;

void FadeTo(const std::string& scene)
{
    SceneFader::instance->FadeToScene(scene, SceneFader::FadeType::Short, true, true);
}

}  // namespace

void GameSession::Describe(Fields<GameSession>& fields)
{
    fields.Add("zupletsTeamType", &GameSession::zupletsTeamType);
    fields.Add("_menuScenePath", &GameSession::_menuScenePath);
    fields.Add("showTutorial", &GameSession::showTutorial);
}

void GameSession::OnCreate()
{
    instance = this;
    // CheckZupletReward steps to the next shape before it gives one, so the first gift has the
    // shape after this one.
    lastRewardedZupletShape = static_cast<ZupletShape>(Random::Index(kZupletShapeCount));
}

bool GameSession::IsSessionActive() const
{
    return std::ranges::any_of(zupletsSelected, [](int index) { return index >= 0; });
}

void GameSession::OnPlayerSelectedZuplet(const DeviceConnection& device)
{
    // The whole table is searched, so picking one's own creature again changes nothing either. Any
    // other free creature replaces the player's earlier pick.
    if (std::ranges::count(zupletsSelected, device.selectedZuplet) == 0)
        zupletsSelected.at(static_cast<std::size_t>(device.playerIndex)) = device.selectedZuplet;
}

void GameSession::RemoveSelectedZuplet(const DeviceConnection& device)
{
    zupletsSelected.at(static_cast<std::size_t>(device.playerIndex)) = kNoZuplet;
}

void GameSession::ClearSelectedZuplets()
{
    zupletsSelected.fill(kNoZuplet);
    ServerInputManager::instance->ClearReadyFlags();
}

void GameSession::FillWithRandomZuplets()
{
    // The candidates are indices into the save, less those already seated. With six saved
    // creatures and seats {2, -1, 5, -1}, the candidates 0, 1, 3 and 4 are shuffled and the first
    // two go to the empty seats. With too few creatures the last seats stay empty.
    std::vector<int> candidates(SaveHandler::instance->saveData().zuplets.size());
    std::iota(candidates.begin(), candidates.end(), 0);
    for (const int taken : zupletsSelected)
        std::erase(candidates, taken);
    HArray::Suffle(candidates);

    auto next = candidates.begin();
    for (int& slot : zupletsSelected)
        if (slot == kNoZuplet && next != candidates.end())
            slot = *next++;
}

std::vector<std::shared_ptr<ZupletSkin>> GameSession::GetZupletsSelected()
{
    FillWithRandomZuplets();
    const auto& saved = SaveHandler::instance->saveData().zuplets;
    std::vector<std::shared_ptr<ZupletSkin>> skins;
    // Seats that could not be filled are left out, so the list can be shorter than four. An index
    // past the end of the save gives null instead of being read.
    for (const int index : zupletsSelected)
        if (index >= 0)
            skins.push_back(index < std::ssize(saved) ? saved[static_cast<std::size_t>(index)].ToZupletSkin()
                                                      : nullptr);
    return skins;
}

void GameSession::OnSavedZupletRemoved(int index)
{
    // When creature 5 goes, a held 5 becomes kNoZuplet, 7 becomes 6, and 3 stays. An empty seat's
    // -1 is below any index and stays too. The devices keep their own copy of the choice, so both
    // places have to follow.
    const auto follow = [index](int& held) { held = held == index ? kNoZuplet : held - (held > index ? 1 : 0); };
    std::ranges::for_each(zupletsSelected, follow);
    for (const DevicePtr& device : ServerInputManager::instance->sortedConnections)
        if (device)
            follow(device->selectedZuplet);
}

void GameSession::ZupletsSelected(std::shared_ptr<WorldServer> chosenWorld, int chosenLevelIdx)
{
    // Checked before anything is changed, so a refused call leaves the team and the current world
    // as they were.
    if (!chosenWorld || !chosenWorld->HasLevel(chosenLevelIdx)) {
        Log::Warning("[GameSession] Tried to StartGame with level idx out of bounds. Ignoring the call");
        return;
    }
    FillWithRandomZuplets();
    world = std::move(chosenWorld);
    levelIdx = chosenLevelIdx;
    StartGame();
    // Zeroed here and not in StartGame, which also runs for retries and following levels, where
    // the count has to go on.
    levelsWonThisSession = 0;
}

void GameSession::StartGame()
{
    ResetLevelState();
    ServerInputManager::instance->LoadingGame();
    // A level that was opened on its own has no world to name it.
    FadeTo(world ? world->worldBase->levels.at(static_cast<std::size_t>(levelIdx)) : Scenes::active().name());
}

void GameSession::StartNext()
{
    // Levels that the world lacks are skipped: from index 2, with 3 missing, level 4 starts.
    // IslastLevel also holds when there is no world, which keeps the loop from reading a null one.
    while (!IslastLevel())
        if (world->HasLevel(++levelIdx))
            return StartGame();
    ResetLevelState();
    if (!SaveHandler::instance->saveData().userStats.creditsShown && GameProgression::instance->AreAllWorldsCompleted())
        return GoToCredits();
    fromLastLevel = world != nullptr;
    GoToMenu();
}

void GameSession::StartPrevious()
{
    while (world && --levelIdx >= 0)
        if (world->HasLevel(levelIdx))
            return StartGame();
    ResetLevelState();
    GoToMenu();
}

void GameSession::GoToMenu()
{
    ClearSelectedZuplets();
    FadeTo(_menuScenePath.path());
}

void GameSession::GoToCredits()
{
    ClearSelectedZuplets();
    FadeTo("Credits");
    // Or the phones would sit through the credits on the level's result, waiting for each other.
    ServerInputManager::instance->ReceivingReward();
    // StartNext looks at this flag, so the credits come up by themselves only once per save.
    SaveHandler::instance->saveData().userStats.creditsShown = true;
    PlatformManagerServer::AutoSave();
}

void GameSession::MoveOnFromResult()
{
    // Starting a level resets the status, so a second call that arrives after a restart does
    // nothing.
    if (levelStatus == LevelResult::Unresolved)
        return;
    if (levelStatus == LevelResult::Failed)
        return StartGame();
    // A win with a new creature passes here twice: first on the way to the rewards, then, with
    // zupletGiven set, on to the next level. That flag settles only the creature; while the
    // sticker list has entries, the way still leads to the rewards.
    if ((!_generatedZuplet || zupletGiven) && unlockedStickerShapes.empty())
        return StartNext();
    FadeTo("Rewards");
    zupletGiven = true;
    ServerInputManager::instance->LoadingGame();
}

bool GameSession::IslastLevel() const
{
    // The size is signed, so a world with an empty level list gives -1 and counts as being at its
    // last level.
    return !world || levelIdx >= std::ssize(world->worldBase->levels) - 1;
}

std::shared_ptr<WorldServer> GameSession::shownWorld() const
{
    return world ? world : GameProgression::instance->_allWorlds.at(0);
}

void GameSession::ResetLevelState()
{
    ServerInputManager::instance->serverVirusEventsManager->ForceVirusEventsFinish(false);
    score = {};
    zupletsRescuedShapes.clear();
    _generatedZuplet = nullptr;
    zupletGiven = false;
    isWinKept = false;
    levelStatus = LevelResult::Unresolved;
    numRescuedSeeds = 0;
    numKilledViruses = 0;
    unlockedStickerShapes.clear();
    prevLevelBestScore = 0;
    prevRankingProfiles.clear();
    // The fill touches only empty seats, so the old team has to be cleared first. A retry passes
    // here as well and gets a new team.
    if (zupletsTeamType == ZupletsTeamType::RandomPerLevel) {
        ClearSelectedZuplets();
        FillWithRandomZuplets();
    }
}

void GameSession::KeepWin()
{
    // The flag is set before the other tests, so the first call uses it up even when there is no
    // world or team and nothing is saved.
    if (std::exchange(isWinKept, true) || !world || !IsSessionActive())
        return;
    // Raised before saving, because AwardTeamTrophies and CheckZupletReward both read the count
    // with this win in it.
    ++levelsWonThisSession;
    UpdateSaveGame();
}

void GameSession::LevelFinished()
{
    if (levelStatus == LevelResult::Completed)
        KeepWin();
    ServerInputManager::instance->EndLevel();
    LevelCommon::Get()->levelControls->EndLevel();
}

void GameSession::UpdateSaveGame()
{
    GameProgression& progression = *GameProgression::instance;
    const World& played = *world->worldBase;
    const int numRescued = static_cast<int>(zupletsRescuedShapes.size());

    // The old best score and its holders have to be read before UpdateLevelStatus can replace
    // them. With the default limit of 9999, a total of 10250 is saved as 9999.
    prevLevelBestScore = progression.GetLevelBestScore(played, levelIdx);
    prevRankingProfiles = progression.GetLevelBestScorePhotos(played, levelIdx);
    progression.UpdateLevelStatus(played, levelIdx, std::min(score.GetTotal(), progression.scoreConfig.maxScore),
                                  numRescued, numRescuedSeeds);
    AwardTeamTrophies();

    prevStickerProgress = GetStickersProgress();
    progression.UpdateWorldStatus(played, zupletsRescuedShapes);
    const auto stickerProgress = GetStickersProgress();
    // Only a sticker that crosses the mark with this win is new: going from 90 to 110 lists it,
    // going from 100 to 110 does not.
    for (std::size_t shape = 0; shape < kZupletShapeCount; ++shape)
        if (prevStickerProgress[shape] < GameProgression::kFullSticker &&
            stickerProgress[shape] >= GameProgression::kFullSticker)
            unlockedStickerShapes.push_back(static_cast<ZupletShape>(shape));

    CheckZupletReward();
    // The team size is the fixed four seats, not the number of players. In a level without seeds,
    // rescuing four is enough.
    if (numRescued >= std::ssize(zupletsSelected) && numRescuedSeeds >= numTotalSeeds)
        progression.UnlockTrophyIfNotUnlocked(Trophies::PERFECTION_IS_REAL);
    PlatformManagerServer::AutoSave();
}

void GameSession::AwardTeamTrophies() const
{
    // Only the win that brings the count level with the world's number of levels gets through.
    // With five levels, neither the fourth nor the sixth win awards anything.
    if (levelsWonThisSession != world->numLevels())
        return;
    const int numPlayers = ServerInputManager::instance->numActivePlayers();
    if (numPlayers == 4)
        GameProgression::instance->UnlockTrophyIfNotUnlocked(Trophies::PARTY_PEOPLE);
    else if (numPlayers == 3)
        GameProgression::instance->UnlockTrophyIfNotUnlocked(Trophies::FRIEND_POWER);
}

std::array<int, kZupletShapeCount> GameSession::GetStickersProgress() const
{
    std::array<int, kZupletShapeCount> progress{};
    for (std::size_t shape = 0; shape < kZupletShapeCount; ++shape)
        progress[shape] =
            GameProgression::instance->GetStickerProgress(*shownWorld()->worldBase, static_cast<ZupletShape>(shape));
    return progress;
}

void GameSession::CheckZupletReward()
{
    // Wins 3, 6, 9 and so on earn a creature. Zero would pass this test too, but KeepWin has
    // already counted the present win.
    if (levelsWonThisSession % kWinsPerNewZuplet != 0)
        return;
    // The shapes take turns, the last one wrapping round to the first. Unlike the win count, the
    // turn carries over into the next play-through.
    lastRewardedZupletShape = static_cast<ZupletShape>((Slot(lastRewardedZupletShape) + 1) % kZupletShapeCount);
    _generatedZuplet = GameProgression::instance->RewardNewZuplet(lastRewardedZupletShape, world->worldBase->type);
}
