/*
 * Applies the results of play to the save and answers what has been earned and unlocked. OnCreate
 * prepares the lists, and Init then needs a loaded save, from which it rebuilds the unlocked props
 * or starts a new game. After a level, UpdateLevelStatus has to come before UpdateWorldStatus,
 * because the world's score is summed from the stored level bests. The save holds the lasting
 * state, while unlockedProps mirrors its prop ids as assets and must be kept in step with them.
 * Changes of progress ask the platform for an autosave, and trophies go through
 * UnlockTrophyIfNotUnlocked.
 */
#include "progression/GameProgression.h"

#include "controllers/ServerInputManager.h"
#include "creatures/generation/PropDef.h"
#include "creatures/generation/SaveGameAssetProvider.h"
#include "creatures/generation/ZupletSkin.h"
#include "creatures/generation/ZupletsFactory.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "foundation/MainSystem.h"
#include "phonelink/Client.h"
#include "platform/PlatformManagerServer.h"
#include "platform/analytics/SimpleGoogleAnalytics.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"

namespace {

constexpr int kStickerProgressPerRescue = 10;

// Ties a type of world to its trophies. forUnlocking is empty where opening the world earns none.
struct WorldTrophies {
    ZupletFamilySubType type;
    std::optional<Trophies> forUnlocking;
    Trophies forCompleting;
};

constexpr WorldTrophies kWorldTrophies[] = {
    {ZupletFamilySubType::Move, std::nullopt, Trophies::EXPLORERS_OF_THE_INTERNET},
    {ZupletFamilySubType::Heat, Trophies::ARCADE_WORLD, Trophies::PRO_PLAYERS},
    {ZupletFamilySubType::Cold, Trophies::ART_WAVE, Trophies::WANABE_ARTIST},
    {ZupletFamilySubType::Still, Trophies::CHILL_BAY, Trophies::SUGAR_RUSH},
};

// Null for a type that has no row in the table, so callers have to check.
const WorldTrophies* TrophiesOf(const World& world)
{
    const auto* found = std::ranges::find(kWorldTrophies, world.type, &WorldTrophies::type);
    return found == std::end(kWorldTrophies) ? nullptr : found;
}

SaveHandler& Saves()
{
    return *SaveHandler::instance;
}

// The member pointer chooses which best is read, so score, seeds and zuplets share one lookup. A
// level without a status counts as 0.
int LevelBest(const World& world, int levelId, int LevelStatus::*what)
{
    const LevelStatus* status = Saves().GetLevelStatus(world, levelId);
    return status ? status->*what : 0;
}

// A stored -5 counts as 0 and a stored 3,000,000 as 1,000,000.
int SumOfLevelBests(const World& world, int LevelStatus::*what)
{
    // Far beyond anything that can be earned, so that only the numbers of a damaged save are cut and no sum overflows.
    constexpr int kMostPerLevel = 1'000'000;
    int sum = 0;
    for (int levelId = 0; levelId < std::ssize(world.levels); ++levelId)
        sum += std::clamp(LevelBest(world, levelId, what), 0, kMostPerLevel);
    return sum;
}

// Falls back to Move when no session is active, so the prop queries that name no world still get
// an answer.
ZupletFamilySubType CurrentWorldType()
{
    const GameSession& session = *GameSession::instance;
    return session.world && session.IsSessionActive() ? session.world->worldBase->type : ZupletFamilySubType::Move;
}

}  // namespace

void GameProgression::ScoreConfig::Describe(Fields<ScoreConfig>& fields)
{
    fields.Add("pointsPerZuplet", &ScoreConfig::pointsPerZuplet);
    fields.Add("pointsPerSeed", &ScoreConfig::pointsPerSeed);
    fields.Add("pointsPerKilledVirus", &ScoreConfig::pointsPerKilledVirus);
    fields.Add("pointsPerPerfect", &ScoreConfig::pointsPerPerfect);
    fields.Add("pointsPerExtraSecond", &ScoreConfig::pointsPerExtraSecond);
    fields.Add("maxScore", &ScoreConfig::maxScore);
}

void GameProgression::Describe(Fields<GameProgression>& fields)
{
    fields.Add("_allWorlds", &GameProgression::_allWorlds);
    fields.Add("propsDictionary", &GameProgression::propsDictionary);
    fields.Add("scoreConfig", &GameProgression::scoreConfig);
    fields.Add("stickerProgressionByCount", &GameProgression::stickerProgressionByCount);
    fields.Add("trace", &GameProgression::trace);
}

void GameProgression::OnCreate()
{
    instance = this;
    // An empty dictionary takes the place of a missing one, so later code can use the pointer
    // without a check.
    if (!propsDictionary) {
        Log::Error("[GameProgression] there is no propsDictionary");
        propsDictionary = std::make_shared<PropsDictionary>();
    }
    // The plus makes both lists get cleaned. A logical "or" would leave the second one untouched
    // whenever the first had an empty entry. Later loops use the entries without a null check and
    // depend on this.
    if (std::erase(_allWorlds, nullptr) + std::erase(propsDictionary->propsDefs, nullptr) > 0)
        Log::Error("[GameProgression] the lists of worlds and props must have no empty entry");
}

void GameProgression::Init()
{
    // An id that means nothing to this version stays in the save, for one that knows it.
    unlockedProps.clear();
    for (const int id : Saves().saveData().props) {
        const auto propDef = MainSystem::saveGameAssetProvider()->GetAsset<PropDef>(id);
        // An id that is saved twice is listed once, because AreAllPropsUnlocked compares the sizes
        // of the lists.
        if (propDef && !IsListedAsUnlocked(propDef))
            unlockedProps.push_back(propDef);
    }
    // A save without any zuplet counts as new. This comes last, since a new game adds to the prop
    // list that was just rebuilt.
    if (Saves().saveData().zuplets.empty())
        NewGame();
}

void GameProgressionServer::NewGame()
{
    using enum ZupletFamilySubType;
    for (const auto type : {Heat, Cold, Move, Still})
        RewardNewZuplet(ZupletShape::Square, type);
    // Move is left out, so the triangle and the sphere come from a type other than that of the
    // world opened below.
    constexpr std::array kForeignTypes{Heat, Cold, Still};
    for (const auto shape : {ZupletShape::Triangle, ZupletShape::Sphere})
        RewardNewZuplet(shape, kForeignTypes[Random::Index(kForeignTypes.size())]);

    // While this is set, the story video cannot be skipped.
    Saves().saveData().userStats.firstTimePlaying = true;
    UnlockWorld(World::WorldID::Move);
    for (const auto& propDef : propsDictionary->propsDefs)
        if (propDef->unlockedOnNewGame)
            UnlockProp(propDef);
    MainSystem::simpleGoogleAnalytics()->TrackEventType(AnalyticsEventType::NewGame);
}

void GameProgression::UpdateLevelStatus(const World& world, int levelId, int score, int zupletsRescued,
                                        int seedsRescued)
{
    LevelStatus* known = Saves().GetLevelStatus(world, levelId);
    LevelStatus& status = known ? *known : Saves().CreateLevelStatus(world, levelId);
    // Needs the status made above, since a level counts as played once it has one, even with a
    // score of 0.
    AwardCompletionTrophies();

    // A tie keeps the team that reached the score first.
    if (status.score < score) {
        status.score = score;
        status.rankingProfiles = GetRankinProfiles();
    }
    // Each best is kept by itself. A round with 3 seeds and 1 zuplet, followed by one with 1 seed
    // and 4 zuplets, leaves 3 and 4.
    status.seeds = std::max(status.seeds, seedsRescued);
    status.zuplets = std::max(status.zuplets, zupletsRescued);

    // Comes after the new seeds are stored, because the total is read from the save.
    UnlockAffordableWorlds();
    PlatformManagerServer::AutoSave();
    Log::Info("[GameProgression] LevelStatus Updated-> Score: {} Seeds: {}", status.score, status.seeds);
}

// Goes through all worlds and not just the one played, so a trophy that is still missing is asked
// for again after any later level. A world without a row in the table has no trophy of its own but
// still counts for the last one.
void GameProgression::AwardCompletionTrophies()
{
    for (const auto& world : _allWorlds) {
        const WorldTrophies* trophies = TrophiesOf(*world->worldBase);
        if (trophies && AreAllLevelsOfWorldPlayed(*world))
            UnlockTrophyIfNotUnlocked(trophies->forCompleting);
    }
    if (AreAllWorldsCompleted())
        UnlockTrophyIfNotUnlocked(Trophies::WORLD_CONQUEROR);
}

// Seeds are a threshold and are not spent. With 20 of them, worlds that ask for 10 and for 20 both
// open in the same call.
void GameProgression::UnlockAffordableWorlds()
{
    const int seeds = GetNumTotalSeeds();
    for (const auto& world : _allWorlds)
        if (!IsWorldUnlocked(*world->worldBase) && world->worldBase->seedsToUnlock <= seeds)
            UnlockWorld(*world->worldBase);
}

void GameProgression::UpdateWorldStatus(const World& world, const std::vector<ZupletShape>& zupletsRescuedShapes)
{
    // Unlocking creates the status that is dereferenced below.
    if (!IsWorldUnlocked(world))
        UnlockWorld(world);
    WorldStatus& status = *Saves().GetWorldStatus(world);
    if (const int score = SumOfLevelBests(world, &LevelStatus::score); status.score < score) {
        status.score = score;
        status.rankingProfiles = GetRankinProfiles();
    }
    for (const ZupletShape shape : zupletsRescuedShapes) {
        int& progress = status.stickers.at(Slot(shape));
        // The cap comes before the addition, so a huge number from a save cannot overflow. If a
        // full sticker were 100, a progress of 95 would drop to 90 and end at 100. A shape that is
        // listed twice counts twice.
        progress = std::min(progress, kFullSticker - kStickerProgressPerRescue) + kStickerProgressPerRescue;
    }
    PlatformManagerServer::AutoSave();
    Log::Info("[GameProgression] WorldStatus Updated-> Stickers: [{}] Total Seeds: {}", fmt::join(status.stickers, ","),
              GetWorldSeeds(world));
}

void GameProgression::UnlockWorld(const World& unlockedWorld)
{
    // Creating the status is what unlocks the world, as IsWorldUnlocked looks for nothing else.
    Saves().CreateWorldStatus(unlockedWorld);
    PlatformManagerServer::AutoSave();
    if (trace)
        Log::Info("[GameProgression] World {} unlocked!", unlockedWorld.name);
    if (const WorldTrophies* trophies = TrophiesOf(unlockedWorld); trophies && trophies->forUnlocking)
        UnlockTrophyIfNotUnlocked(*trophies->forUnlocking);
}

void GameProgression::UnlockWorld(World::WorldID id)
{
    if (const auto world = GetWorld(id))
        UnlockWorld(*world->worldBase);
    else
        Log::Error("[GameProgression] there is no world {} to unlock", EnumName(id));
}

// Null when the list has no world with this id, which can happen with an id read from a save.
std::shared_ptr<WorldServer> GameProgression::GetWorld(World::WorldID id) const
{
    const auto found = std::ranges::find(_allWorlds, id, [](const auto& world) { return world->worldBase->worldID; });
    return found == _allWorlds.end() ? nullptr : *found;
}

bool GameProgression::IsWorldUnlocked(World::WorldID id) const
{
    return std::ranges::count(Saves().saveData().worldStatus, id, &WorldStatus::worldID) > 0;
}

bool GameProgression::LevelWasPlayed(const World& world, int levelId) const
{
    return Saves().GetLevelStatus(world, levelId) != nullptr;
}

// The two bests may come from different rounds, so a level can become perfect without one perfect
// round.
bool GameProgression::LevelWasPerfect(const World& world, int levelId) const
{
    return GetLevelSeeds(world, levelId) >= kNumSeedsPerLevel &&
           LevelBest(world, levelId, &LevelStatus::zuplets) >= kNumZupletsPerLevel;
}

// Ids for which the world has no level are passed over, so they cannot block completion. A world
// without any levels counts as completed.
bool GameProgression::AreAllLevelsOfWorldPlayed(const WorldServer& world) const
{
    for (int levelId = 0; levelId < std::ssize(world.worldBase->levels); ++levelId)
        if (world.HasLevel(levelId) && !LevelWasPlayed(*world.worldBase, levelId))
            return false;
    return true;
}

bool GameProgression::AreAllWorldsCompleted() const
{
    return std::ranges::all_of(_allWorlds, [this](const auto& world) { return AreAllLevelsOfWorldPlayed(*world); });
}

int GameProgression::GetLevelSeeds(const World& world, int levelId) const
{
    return LevelBest(world, levelId, &LevelStatus::seeds);
}

int GameProgression::GetWorldSeeds(const World& world) const
{
    return SumOfLevelBests(world, &LevelStatus::seeds);
}

// Starts from the worlds in the save, so a world that is still locked adds nothing, and an id with
// no world in the list is skipped.
int GameProgression::GetNumTotalSeeds() const
{
    int seeds = 0;
    for (const WorldStatus& status : Saves().saveData().worldStatus)
        if (const auto world = GetWorld(status.worldID))
            seeds += GetWorldSeeds(*world->worldBase);
    return seeds;
}

int GameProgression::GetLevelBestScore(const World& world, int levelId) const
{
    return LevelBest(world, levelId, &LevelStatus::score);
}

// Reads the sum that UpdateWorldStatus stored, so a new level best shows here only after that
// call.
int GameProgression::GetWorldBestScore(const World& world) const
{
    const WorldStatus* status = Saves().GetWorldStatus(world);
    return status ? status->score : 0;
}

std::vector<PlayerProfile> GameProgression::GetLevelBestScorePhotos(const World& world, int levelId) const
{
    const LevelStatus* status = Saves().GetLevelStatus(world, levelId);
    return status ? ToPlayerProfiles(status->rankingProfiles) : std::vector<PlayerProfile>();
}

std::vector<PlayerProfile> GameProgression::GetWorldBestScorePlayerProfiles(const World& world) const
{
    const WorldStatus* status = Saves().GetWorldStatus(world);
    return status ? ToPlayerProfiles(status->rankingProfiles) : std::vector<PlayerProfile>();
}

std::vector<PlayerProfile> GameProgression::ToPlayerProfiles(const std::vector<RankingProfile>& profiles)
{
    // Photo i belongs to profile i, because a picture that cannot be loaded is replaced by the
    // default avatar and not left out.
    const auto photos = GetPhotoTextures(profiles);
    std::vector<PlayerProfile> players(profiles.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i].playerName = profiles[i].name;
        players[i].profilePhoto = photos[i];
        players[i].photoOrientation = profiles[i].photoOrientation;
        players[i].bPhotoVerticalMirror = profiles[i].bPhotoVerticalMirror;
    }
    return players;
}

std::shared_ptr<Texture> GameProgression::GetPhotoTexture(const RankingProfile& profile)
{
    // The pictures are the link's own, so an address in a save never makes the host fetch anything.
    const auto photo = Engine::Get<phonelink::Client>().LoadPicture(profile.photo);
    return photo ? photo : ServerInputManager::instance->defaultAvatar;
}

std::vector<std::shared_ptr<Texture>> GameProgression::GetPhotoTextures(const std::vector<RankingProfile>& profiles)
{
    std::vector<std::shared_ptr<Texture>> photos;
    std::ranges::transform(profiles, std::back_inserter(photos), &GetPhotoTexture);
    return photos;
}

// Players without a photo are left out, so the team may be smaller than the group that played, or
// empty. The encoded photo is stored in place of the texture, so that GetPhotoTexture can load it
// again from a save.
std::vector<RankingProfile> GameProgression::GetRankinProfiles() const
{
    std::vector<RankingProfile> team;
    for (const DevicePtr& device : ServerInputManager::instance->players()) {
        const PlayerProfile& profile = device->playerProfile;
        if (profile.profilePhoto)
            team.push_back(
                {profile.playerName, profile.encodedPhoto, profile.photoOrientation, profile.bPhotoVerticalMirror});
    }
    return team;
}

int GameProgression::GetStickerProgress(const World& world, ZupletShape shape) const
{
    const WorldStatus* status = Saves().GetWorldStatus(world);
    return status ? status->stickers.at(Slot(shape)) : 0;
}

// Counts only full stickers. Partial progress and worlds without a status add nothing.
int GameProgression::GetNumTotalStickers() const
{
    std::ptrdiff_t earned = 0;
    for (const auto& world : _allWorlds)
        if (const WorldStatus* status = Saves().GetWorldStatus(*world->worldBase))
            earned += std::ranges::count_if(status->stickers, [](int progress) { return progress >= kFullSticker; });
    return static_cast<int>(earned);
}

void GameProgression::DbgCmdUnlockSticker(const World& world, ZupletShape shape)
{
    if (!IsWorldUnlocked(world))
        UnlockWorld(world);
    Saves().GetWorldStatus(world)->stickers.at(Slot(shape)) = kFullSticker;
}

// Null when the factory makes no skin, and the save is then unchanged.
std::shared_ptr<ZupletSkin> GameProgression::RewardNewZuplet(ZupletShape shape, ZupletFamilySubType familySubType)
{
    auto skin = MainSystem::zupletsFactory()->GetProceduralZupletSkin(familySubType, shape);
    if (!skin)
        return nullptr;
    auto& saved = Saves().saveData().zuplets;
    // A full list loses its middle entry, so the oldest and the newest stay. With a limit of 5,
    // index 2 goes and the new one is added at the end. The session is told the index, since the
    // entries behind it have moved down by one.
    if (const auto count = static_cast<int>(saved.size()); count >= k_MaxZuplets) {
        saved.erase(saved.begin() + count / 2);
        GameSession::instance->OnSavedZupletRemoved(count / 2);
    }
    saved.push_back(skin->ToZupletDNA());
    PlatformManagerServer::AutoSave();
    return skin;
}

void GameProgression::UnlockProp(const std::shared_ptr<PropDef>& propDef)
{
    if (!propDef || IsPropUnlocked(propDef))
        return;
    const int id = MainSystem::saveGameAssetProvider()->GetAssetID(propDef);
    // An id of 0 means that the prop has none. It could not be found again from a save, so it is
    // not unlocked.
    if (id == 0)
        return;
    auto& saved = Saves().saveData().props;
    saved.push_back(id);
    // The prop may already be in the list although its id was not in the save, and it must not be
    // there twice.
    if (!IsListedAsUnlocked(propDef))
        unlockedProps.push_back(propDef);
    if (trace) {
        Log::Info("[GameProgression] prop unlocked: {} total props: {}", propDef->name, saved.size());
        Log::Info("------- PROP UNLOCKED : {} -------", propDef->name);
    }
    if (std::ssize(unlockedProps) > TrophiesGoals::kSwagMastersGoal)
        UnlockTrophyIfNotUnlocked(Trophies::SWAG_MASTERS);
    PlatformManagerServer::AutoSave();
}

// Asks the saved ids, whereas IsListedAsUnlocked compares pointers in the list kept in memory.
bool GameProgression::IsPropUnlocked(const std::shared_ptr<PropDef>& propDef) const
{
    const int id = MainSystem::saveGameAssetProvider()->GetAssetID(propDef);
    return id != 0 && std::ranges::count(Saves().saveData().props, id) > 0;
}

bool GameProgression::IsListedAsUnlocked(const std::shared_ptr<PropDef>& propDef) const
{
    return std::ranges::count(unlockedProps, propDef) > 0;
}

GameProgression::PropList GameProgression::GetPropsOfWorld(ZupletFamilySubType worldType) const
{
    // This is a copy, so the filtering leaves the dictionary whole.
    PropList props = propsDictionary->propsDefs;
    std::erase_if(props, [worldType](const auto& propDef) { return propDef->world != worldType; });
    return props;
}

bool GameProgression::AreAllPropsUnlocked() const
{
    // Comparing sizes is enough only as long as unlockedProps holds no prop twice.
    return unlockedProps.size() >= propsDictionary->propsDefs.size();
}

// Also true when the current world has no props.
bool GameProgression::AreAllWorldPropsUnlocked() const
{
    return std::ranges::all_of(GetPropsOfWorld(CurrentWorldType()),
                               [this](const auto& propDef) { return IsListedAsUnlocked(propDef); });
}

GameProgression::PropList GameProgression::GetTierWorldProps(PropTier tier) const
{
    return GetTierWorldProps(tier, CurrentWorldType());
}

// Gives only the props that are still locked, so the list is empty once the whole tier has been
// unlocked.
GameProgression::PropList GameProgression::GetTierWorldProps(PropTier tier, ZupletFamilySubType world) const
{
    PropList props = GetPropsOfWorld(world);
    std::erase_if(props, [&](const auto& propDef) { return propDef->tier != tier || IsListedAsUnlocked(propDef); });
    return props;
}

// The web and desktop platforms report each trophy as awarded, so with them this never asks for an
// unlock.
void GameProgression::UnlockTrophyIfNotUnlocked(Trophies trophy)
{
    const auto trophies = PlatformManagerServer::instance->TrophyManager();
    if (!trophies->IsTrophyAwarded(static_cast<int>(trophy)))
        trophies->UnlockTrophy(static_cast<int>(trophy));
}

// The counter holds the events before this one. With a goal of 3, the calls at 0 and 1 only count,
// and the call at 2 unlocks the trophy and leaves 3. From then on the counter stands still and no
// save is asked for, but the trophy is still checked, so one that the platform does not hold is
// requested again.
void GameProgression::CheckTrophy(int& counter, int goal, Trophies trophy)
{
    if (counter >= goal - 1)
        UnlockTrophyIfNotUnlocked(trophy);
    if (counter < goal) {
        ++counter;
        PlatformManagerServer::AutoSave();
    }
}

// Asks the platform and not the save, so a platform that reports each trophy as awarded gives the
// full number of trophies.
int GameProgression::GetNumUnlockedTrophies() const
{
    const auto isHeld = [](const Enumerator& trophy) {
        return PlatformManagerServer::instance->TrophyManager()->IsTrophyAwarded(trophy.value);
    };
    return static_cast<int>(std::ranges::count_if(Enumerators<Trophies>(), isHeld));
}
