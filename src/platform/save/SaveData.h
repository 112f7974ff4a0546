#pragma once

#include "creatures/generation/ZupletDNA.h"
#include "creatures/generation/ZupletTypes.h"
#include "platform/World.h"

#include <deque>

// The field names are the keys of the stored JSON: see SaveJson.cpp before renaming one.
namespace Vantor::RizadirUvovi::SaveData::V0 {

struct UserStats {
    bool operator==(const UserStats&) const = default;

    bool firstTimePlaying = false;  // the first-run intro is still to be played
    float hoursPlayed = 0;
    int numGamesWithoutProps = 0;
    int numZupletsKilled = 0;
    int numVirusKilled = 0;
    int numZupletsRescuedWithPowerup = 0;
    int numZupletsOuchs = 0;
    int numVirusOuchs = 0;
    int numSeedsCollected = 0;
    int numGiftsCatched = 0;
    bool creditsShown = false;
};

struct SystemSettings {
    bool operator==(const SystemSettings&) const = default;

    int bgmVolume = 100;  // per cent
    int sfxVolume = 100;
    bool showQRCode = false;
};

/// One of the players who set a best score.
struct RankingProfile {
    bool operator==(const RankingProfile&) const = default;

    std::string name;
    std::string photo;
    int photoOrientation = 0;
    bool bPhotoVerticalMirror = false;
};

/// The best results of a level that has been finished.
struct LevelStatus {
    bool operator==(const LevelStatus&) const = default;

    World::WorldID worldID{};
    int levelID = 0;
    int score = 0;
    int seeds = 0;
    int zuplets = 0;
    std::vector<RankingProfile> rankingProfiles;
};

/// A world that has been unlocked.
struct WorldStatus {
    bool operator==(const WorldStatus&) const = default;

    World::WorldID worldID{};
    int score = 0;
    std::vector<RankingProfile> rankingProfiles;
    std::vector<int> stickers = std::vector<int>(kZupletShapeCount);  // per cent, by ZupletShape
};

/// All of the players' progress. Whoever changes it asks the save manager for an `AutoSave`.
struct SaveData {
    static constexpr int kSaveDataVersion = 0;

    bool operator==(const SaveData&) const = default;

    std::string serverUID;
    UserStats userStats;
    SystemSettings systemSettings;
    // Deques, so that an entry which is being worked on stays put when another is added.
    std::deque<LevelStatus> levelStatus;
    std::deque<WorldStatus> worldStatus;
    std::vector<ZupletDNA> zuplets;  // none means a new game
    std::vector<int> props;          // asset ids
};

}  // namespace Vantor::RizadirUvovi::SaveData::V0

using Vantor::RizadirUvovi::SaveData::V0::LevelStatus;
using Vantor::RizadirUvovi::SaveData::V0::RankingProfile;
using Vantor::RizadirUvovi::SaveData::V0::SaveData;
using Vantor::RizadirUvovi::SaveData::V0::SystemSettings;
using Vantor::RizadirUvovi::SaveData::V0::UserStats;
using Vantor::RizadirUvovi::SaveData::V0::WorldStatus;
