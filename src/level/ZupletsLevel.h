#pragma once

#include "engine/scene/Component.h"

class CameraConfig;
class DeviceConnection;
class LevelCamera;
class LevelCommon;
class World3D;
class ZupletPS4;

/// The root of a level scene: it holds the designer's settings, and starts the level when the scene loads.
class ZupletsLevel final : public Component {
public:
    /// How many Zuplets come out at a time: one, or one from each start tube.
    enum class SpawnMode { Sequential, Simultaneous };

    /// After the pieces of the level, which have to be awake to be gathered.
    static constexpr int kRunOrder = 100;
    static inline Ref<ZupletsLevel> instance;

    static void Describe(Fields<ZupletsLevel>& fields);

    void OnCreate() override;
    void OnBegin() override;

    Ref<LevelCamera> levelCamera() const;

    void InitialCameraTravelingDone();
    void FinishingLevel();
    void WiningLevel(Ref<ZupletPS4> lastZuplet);
    /// The camera glides to `lastZupletTrans`, which may be empty.
    void LosingLevel(Ref<SceneObject> lastZupletTrans);
    void LevelFinished(bool playerWon);
    void Pause();
    void Resume();

    Ref<LevelCommon> levelCommon;
    Ref<CameraConfig> cameraConfig;
    Ref<World3D> world3D;

    SpawnMode _spawnMode = SpawnMode::Sequential;
    /// How many Zuplets a level makes for itself when no players have chosen any.
    int _numSpawned = 4;
    float _spawnTime = 10;   // seconds between spawns
    float _levelTime = 150;  // seconds
    bool _countDown = true;
    float _minimumZupletsRescuedToWin = 0.5f;  // a share of the level's Zuplets
    bool _showWinLoseScene = true;
    /// Zuplets keep coming, and only the timer ends the level.
    bool _endlessZuplets = false;

private:
    void OnDeviceDisconnected(const std::shared_ptr<DeviceConnection>& device);
    void OnPlayerProfile(const std::shared_ptr<DeviceConnection>& device);
};
