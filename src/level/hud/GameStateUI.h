#pragma once

#include "controllers/DeviceConnection.h"
#include "creatures/generation/ZupletTypes.h"
#include "engine/scene/Component.h"

#include <deque>

class Character;
class ExtraItemsUI;
class FadeUI;
class GameState;
class PlayerNotifications;
class PortraitFactory;
class PowerupsUI;
class SeedsUI;
class Sprite;
class TimerUI;
class UiImage;
class UiRect;
class ZupletPS4;
class ZupletsCounter;

/// The panel that is up during play: who comes next, how many are safe, the time and the seeds. Its object carries the
/// `FadeUI` that brings it in.
class GameStateUI final : public Component {
public:
    static void Describe(Fields<GameStateUI>& fields);

    void Init();

    void OnPlayerProfile(const DevicePtr& device);
    void OnDeviceReconnected(const DevicePtr& device);
    void OnDeviceDisconnected(const DevicePtr& device);
    void OnPowerUpExtraLife(Character& character, Character& resurrected);
    void OnZupletDead(ZupletPS4& zuplet);

    Ref<PortraitFactory> portraitFactory() const { return _portraitFactory; }

    Ref<ZupletsCounter> zupletsCounter;
    Ref<TimerUI> timeUI;
    Ref<SeedsUI> seedsUI;
    Ref<PowerupsUI> powerupsUI;
    Ref<ExtraItemsUI> extraItemsUI;
    Ref<FadeUI> cameraRotateUI;
    Ref<PlayerNotifications> playerNotifications;

private:
    void OnZupletCreated(ZupletPS4& zuplet);
    void OnZupletSpawned();
    void OnSpawnTimer(float fraction);
    void ShowNextPortrait();
    void DropSpawnedPortraits();

    Ref<PortraitFactory> _portraitFactory;
    /// The frame around the next Zuplet, which fills until it comes out.
    Ref<UiImage> _newZupletImage;
    /// Gives a portrait its size and scale.
    Ref<UiRect> _newZupletTrans;
    std::array<std::shared_ptr<Sprite>, kZupletShapeCount> _newZupletSprites;

    Ref<GameState> gameState;
    std::deque<Ref<SceneObject>> _portraits;  // oldest first
    std::deque<ZupletShape> _shapes;
    int _numZuplets = 0;
    /// Portraits at the head of the queue whose Zuplets are out already.
    std::size_t spawnedPortraits = 0;
};
