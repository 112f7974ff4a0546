#pragma once

#include "controllers/PlayerProfile.h"
#include "creatures/generation/ZupletTypes.h"
#include "engine/scene/Component.h"
#include "platform/ScenePath.h"
#include "progression/LevelResult.h"
#include "progression/Score.h"

class DeviceConnection;
class WorldServer;
struct ZupletSkin;

/// One play-through of a world: who plays which creature, how the current level is going, and what comes next.
class GameSession : public Component {
public:
    /// How long a team stays together.
    enum class ZupletsTeamType { RandomPerWorld, RandomPerLevel };

    static constexpr int kNoZuplet = -1;
    static inline Ref<GameSession> instance;

    static void Describe(Fields<GameSession>& fields);

    void OnCreate() override;

    // The team

    /// Some seat holds a creature.
    bool IsSessionActive() const;
    /// Ignored when somebody has that creature already.
    void OnPlayerSelectedZuplet(const DeviceConnection& device);
    void RemoveSelectedZuplet(const DeviceConnection& device);
    /// Clears the players' ready flags too.
    void ClearSelectedZuplets();
    void FillWithRandomZuplets();
    /// By seat, after filling the empty ones. A damaged creature gives null.
    std::vector<std::shared_ptr<ZupletSkin>> GetZupletsSelected();
    /// The saved creature at that index is gone, and those behind it have moved up.
    void OnSavedZupletRemoved(int index);

    // From scene to scene

    /// Starts a play-through. A level that the world lacks is refused.
    void ZupletsSelected(std::shared_ptr<WorldServer> chosenWorld, int chosenLevelIdx);
    /// Starts the current level, or starts it again.
    void StartGame();
    void StartNext();
    void StartPrevious();
    void GoToMenu();
    void GoToCredits();
    /// Once everybody has seen the result: the same level again, the rewards, or whatever is next.
    void MoveOnFromResult();
    bool IslastLevel() const;
    /// The world whose look and sound a level takes: the first one when the level was opened on its own.
    std::shared_ptr<WorldServer> shownWorld() const;

    // A level's result

    void ResetLevelState();
    /// Scores and saves a won level at once, before its cinematic, so that nothing that ends the level meanwhile can
    /// lose the win. Only the first call in a level does anything; the result itself is only told when it ends.
    void KeepWin();
    void LevelFinished();
    void UpdateSaveGame();
    std::array<int, kZupletShapeCount> GetStickersProgress() const;
    virtual void CheckZupletReward();

    /// The creature that this level earned, if any.
    const std::shared_ptr<ZupletSkin>& generatedZuplet() const { return _generatedZuplet; }
    void SetGeneratedZuplet(std::shared_ptr<ZupletSkin> skin) { _generatedZuplet = std::move(skin); }

    /// Null until a play-through has been started.
    std::shared_ptr<WorldServer> world;
    int levelIdx = 0;
    /// By seat, into the saved creatures.
    std::array<int, 4> zupletsSelected{kNoZuplet, kNoZuplet, kNoZuplet, kNoZuplet};
    int levelsWonThisSession = 0;
    /// The play-through ran past the end of its world. The menu clears it.
    bool fromLastLevel = false;
    /// By tutorial id: its card has yet to be shown.
    std::vector<bool> showTutorial;

    Score score;
    std::vector<ZupletShape> zupletsRescuedShapes;
    int numTotalSeeds = 0;
    int numRescuedSeeds = 0;
    int numKilledViruses = 0;
    LevelResult levelStatus = LevelResult::Unresolved;

    /// The rewards of this level have been started.
    bool zupletGiven = false;
    /// This level's win has been scored and saved.
    bool isWinKept = false;
    std::vector<ZupletShape> unlockedStickerShapes;
    // As they stood before this level's result was saved.
    std::array<int, kZupletShapeCount> prevStickerProgress{};
    int prevLevelBestScore = 0;
    std::vector<PlayerProfile> prevRankingProfiles;

private:
    void AwardTeamTrophies() const;

    ZupletsTeamType zupletsTeamType = ZupletsTeamType::RandomPerWorld;
    ScenePath _menuScenePath;
    std::shared_ptr<ZupletSkin> _generatedZuplet;
    ZupletShape lastRewardedZupletShape = ZupletShape::Square;
};
