#pragma once

#include "controllers/PlayerProfile.h"
#include "creatures/generation/ZupletTypes.h"
#include "engine/scene/Component.h"
#include "platform/World.h"
#include "platform/save/SaveData.h"
#include "progression/Trophies.h"

class PropDef;
class PropsDictionary;
class WorldServer;
struct ZupletSkin;

/// The rules of lasting progress: unlocks, best scores, stickers, props and new creatures. The progress itself is in
/// the save tree, and every change asks for an automatic save.
class GameProgression : public Component {
public:
    struct ScoreConfig {
        static void Describe(Fields<ScoreConfig>& fields);

        int pointsPerZuplet = 50;
        int pointsPerSeed = 10;
        int pointsPerKilledVirus = 100;
        int pointsPerPerfect = 1000;
        int pointsPerExtraSecond = 1;
        int maxScore = 9999;
    };

    using PropList = std::vector<std::shared_ptr<PropDef>>;

    static constexpr int kNumSeedsPerLevel = 3;
    static constexpr int kNumZupletsPerLevel = 4;
    static constexpr int k_MaxZuplets = 22;
    /// The progress at which a sticker is earned.
    static constexpr int kFullSticker = 100;
    static inline Ref<GameProgression> instance;

    static void Describe(Fields<GameProgression>& fields);

    void OnCreate() override;
    void OnBegin() override { Init(); }

    /// Takes in the save tree as it is now, and starts a new game when it holds no creature.
    void Init();
    virtual void NewGame() = 0;

    // Worlds and levels

    virtual void UpdateLevelStatus(const World& world, int levelId, int score, int zupletsRescued, int seedsRescued);
    virtual void UpdateWorldStatus(const World& world, const std::vector<ZupletShape>& zupletsRescuedShapes);
    void UnlockWorld(const World& unlockedWorld);
    void UnlockWorld(World::WorldID id);
    /// Null when the game has no such world.
    std::shared_ptr<WorldServer> GetWorld(World::WorldID id) const;
    bool IsWorldUnlocked(const World& world) const { return IsWorldUnlocked(world.worldID); }
    bool IsWorldUnlocked(World::WorldID id) const;
    bool LevelWasPlayed(const World& world, int levelId) const;
    bool LevelWasPerfect(const World& world, int levelId) const;
    bool AreAllLevelsOfWorldPlayed(const WorldServer& world) const;
    bool AreAllWorldsCompleted() const;
    int GetLevelSeeds(const World& world, int levelId) const;
    int GetWorldSeeds(const World& world) const;
    int GetNumTotalSeeds() const;

    // Best scores, and the teams that hold them

    int GetLevelBestScore(const World& world, int levelId) const;
    int GetWorldBestScore(const World& world) const;
    std::vector<PlayerProfile> GetLevelBestScorePhotos(const World& world, int levelId) const;
    std::vector<PlayerProfile> GetWorldBestScorePlayerProfiles(const World& world) const;
    /// The default avatar when the picture is not to be had.
    static std::shared_ptr<Texture> GetPhotoTexture(const RankingProfile& profile);
    static std::vector<std::shared_ptr<Texture>> GetPhotoTextures(const std::vector<RankingProfile>& profiles);
    /// The players of the moment.
    std::vector<RankingProfile> GetRankinProfiles() const;

    // Stickers, creatures and props

    int GetStickerProgress(const World& world, ZupletShape shape) const;
    int GetNumTotalStickers() const;
    /// Does not save.
    void DbgCmdUnlockSticker(const World& world, ZupletShape shape);
    /// When the save is full, a creature from its middle makes room.
    std::shared_ptr<ZupletSkin> RewardNewZuplet(ZupletShape shape, ZupletFamilySubType familySubType);

    void UnlockProp(const std::shared_ptr<PropDef>& propDef);
    bool IsPropUnlocked(const std::shared_ptr<PropDef>& propDef) const;
    PropList GetPropsOfWorld(ZupletFamilySubType worldType) const;
    bool AreAllPropsUnlocked() const;
    // Where no world is named, it is the one being played.
    bool AreAllWorldPropsUnlocked() const;
    bool AreAllTierWorldPropsUnlocked(PropTier tier) const { return GetTierWorldProps(tier).empty(); }
    /// Those that are still locked.
    PropList GetTierWorldProps(PropTier tier) const;
    PropList GetTierWorldProps(PropTier tier, ZupletFamilySubType world) const;

    // Trophies

    void UnlockTrophyIfNotUnlocked(Trophies trophy);
    /// Counts one more towards the goal. `counter` is one of the saved statistics.
    void CheckTrophy(int& counter, int goal, Trophies trophy);
    int GetNumUnlockedTrophies() const;

    std::vector<std::shared_ptr<WorldServer>> _allWorlds;
    std::shared_ptr<PropsDictionary> propsDictionary;
    ScoreConfig scoreConfig;
    /// What the screens show one rescued Zuplet to be worth.
    int stickerProgressionByCount = 10;
    PropList unlockedProps;

private:
    void AwardCompletionTrophies();
    void UnlockAffordableWorlds();
    bool IsListedAsUnlocked(const std::shared_ptr<PropDef>& propDef) const;
    static std::vector<PlayerProfile> ToPlayerProfiles(const std::vector<RankingProfile>& profiles);

    bool trace = false;
};

/// The host's progression, which starts the players off with six creatures and the first world.
class GameProgressionServer final : public GameProgression {
public:
    void NewGame() override;
};
