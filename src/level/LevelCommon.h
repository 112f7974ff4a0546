#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

class Character;
class DeviceConnection;
class GameState;
class GameSubstate;
class LevelControls;
class PathManager;
class PathMapper;
class PlayingSubstate;
class PropItemsUnlockProbabilityChain;
class UI;
class ZupletPS4;
class ZupletsLevel;

/// The way from anything in a level to its state, its waypoint network, its controls and its HUD.
class LevelCommon final : public Component {
public:
    static inline Ref<LevelCommon> instance;
    static inline PerRun<Event<>> onLevelStart;
    /// May come more than once in a level.
    static inline PerRun<Event<>> onLevelPreparedToFinish;
    static inline PerRun<Event<bool /*playerWon*/>> onLevelEnd;

    static void Describe(Fields<LevelCommon>& fields);

    // These work before the level has started, and are empty outside a level.
    static Ref<LevelCommon> Get();
    static Ref<GameState> gameState();
    static Ref<PathManager> pathManager();
    static Ref<PathMapper> pathMapper();
    static std::shared_ptr<PropItemsUnlockProbabilityChain> propItemsProbChain();
    /// Where to subscribe to what happens in play.
    static Ref<PlayingSubstate> playingSubstate();
    /// Where to report what happens. Empty until the level has started.
    static Ref<GameSubstate> currentSubstate();

    Ref<ZupletsLevel> getLevel() const;

    void Init();
    void InitialCameraTravelingDone();
    void Pause();

    void OnPowerUpAddTime(Character& character, float addT);
    void OnPowerUpExtraLife(Character& character, Character& resurrected);
    void OnZupletDead(ZupletPS4& zuplet);

    void PrepareSceneToFinishLevel();
    void WiningLevel(Ref<ZupletPS4> lastZuplet);
    void LosingLevel(Ref<SceneObject> lastZupletTrans);
    void LevelFinished(bool playerWon);

    Ref<ZupletsLevel> zupletsLevel;
    Ref<::UI> UI;
    Ref<LevelControls> levelControls;

private:
    void OnStartGame();
    void OnDeviceConnected(const std::shared_ptr<DeviceConnection>& device);
    void OnDeviceDisconnected(const std::shared_ptr<DeviceConnection>& device);
    void OnDeviceReconnected(const std::shared_ptr<DeviceConnection>& device);
    void OnPlayerProfile(const std::shared_ptr<DeviceConnection>& device);
    void OnPlayerReadyToPlay(const std::shared_ptr<DeviceConnection>& device);

    Ref<GameState> _gameState;
    Ref<PathManager> _pathManager;
    Ref<PathMapper> _pathMapper;
    std::shared_ptr<PropItemsUnlockProbabilityChain> _propItemsProbChain;
};
