#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Character;
class CountdownUI;
class GameStateUI;
class LevelCommon;
class LoseUI;
class PlayerIndicators;
class ScoreUI;
class UiImage;
class WinScene;
class ZupletPS4;
namespace ControlsUsage {
class ControlsUsage;
}

/// The root of everything that is drawn over a level, from the countdown to the result screens.
class UI final : public Component {
public:
    static void Describe(Fields<UI>& fields);

    void OnFrame() override;

    void Init();
    /// The controls have been handed out.
    void LevelStarted();
    void InitialCameraTravelingDone();
    void ShowCountDown();
    void Pause();
    void OnTimeOut();
    void PrepareSceneToFinishLevel();
    void LevelFinished(bool playerWon);

    void OnDeviceConnected(const DevicePtr& device);
    void OnDeviceDisconnected(const DevicePtr& device);
    void OnDeviceReconnected(const DevicePtr& device);
    void OnPlayerProfile(const DevicePtr& device);
    void OnPlayerReadyToPlay(const DevicePtr& device);

    void OnPowerUpAddTime(Character& character, float addT);
    void OnPowerUpExtraLife(Character& character, Character& resurrected);
    void OnZupletDead(ZupletPS4& zuplet);

    Ref<LevelCommon> levelCommon;
    Ref<CountdownUI> countdownUI;
    Ref<GameStateUI> gameStateUI;
    Ref<PlayerIndicators> playerIndicators;
    Ref<ControlsUsage::ControlsUsage> controlsUsage;
    Ref<SceneObject> timeOutUI;
    Ref<WinScene> winScene;
    Ref<LoseUI> loseUI;

private:
    ScoreUI& scoreUI() const;
    void GlideVirusBar(float target, float rate);
    void BlinkVirusBar(float secondsLeft);

    Ref<SceneObject> loseUITemplate;
    /// The life of a virus event. Its parent is the frame around it.
    Ref<UiImage> virusHPBar;
    Color HPGoodColor = Color::White(), HPBadColor = Color::White();
    float virusHPBarWidth = 0;
    float timerChangeVirusHPBarColor = 0;  // seconds since it last blinked
};
