#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

class CenterScoreUI;
class FooterScoreUI;
class HeaderScoreUI;
class PlayerNotificationsUI;
class Sticker;

/// The pace and the running total of a screen that counts a score up.
class ScoreUIBase : public Component {
public:
    static void Describe(Fields<ScoreUIBase>& fields);

    void OnBegin() override { StartRoutine(CoShowScore()); }

protected:
    virtual Routine CoShowScore() = 0;

    int pointsSumSpeed = 1000;  // a second
    // In seconds.
    float timeBetweenScores = 3;
    float timeBeforeCount = 3;
    float timeBeforeShowHint = 5;

    int totalScore = 0;
    int scoreToSum = 0;
    bool newBestScoreIsThis = false;
};

/// The score of a won level, added up one reason at a time, with the best score and the world's stickers.
class ScoreUI final : public ScoreUIBase {
public:
    static void Describe(Fields<ScoreUI>& fields);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnBegin() override;
    void OnFrame() override;

    void OnDeviceConnected(const DevicePtr& player);
    void OnDeviceDisconnected(const DevicePtr& player);
    void OnPlayerProfile(const DevicePtr& player);
    void OnPlayerReadyToPlay(const DevicePtr& player);
    void Pause();

    Ref<HeaderScoreUI> header;
    Ref<CenterScoreUI> center;
    Ref<FooterScoreUI> footer;
    Ref<PlayerNotificationsUI> playerNotificationsUI;

private:
    void PrepareHeader();
    void PreparePreviousBest();
    void PrepareBestScore(int bestScore, const std::vector<PlayerProfile>& profiles);
    void PrepareStickers();
    void ShowTotal();
    void ShowCounting(bool shown);
    /// Adds what is left of the partial score to the total, all at once.
    void CountTheRest();
    Routine CoPause(float seconds);

    Routine CoShowScore() override;
    Routine CoAddSubscore(std::string label, int score);
    Routine CoShowStickersProgress();

    Ref<SceneObject> playerNotificationsUITemplate;
    Ref<SceneObject> stickerTemplate;
    std::vector<Ref<Sticker>> stickers;  // by shape
    /// A player pressed ready while the score was being counted: the rest is counted at once.
    bool hurried = false;
    bool countingOver = false;
};
