#pragma once

#include "engine/scene/Component.h"
#include "frontend/OptionHandler.h"
#include "frontend/StateHandler.h"

class AlbumServer;
class AudioClip;
class ConnectedPlayersScenario;
class HubZupletsMenuServer;
class MainMenuServer;
class SoundSource;
class WorldSelectionServer;
struct MsgLevelSelected;

/// The root of the menu scene. It shows one screen at a time over the hub, hands that screen the phones' input, and
/// keeps the master's phone in step with it.
class ZupletsMenu final : public Component, public StateHandler {
public:
    /// After the main menu has chosen its panel, which is part of the first state that the master is sent.
    static constexpr int kRunOrder = 100;

    static void Describe(Fields<ZupletsMenu>& fields);

    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;

    /// Hides every other child but the hub.
    void ShowScreen(Ref<SceneObject> screen);
    /// Leaves the main menu by one of its `MainMenuOption`s.
    void ModeSelected(int option);
    void WorldSelected();
    void BackToMenu();
    void BackToWorldSelection();

    Json GetState() override;
    void SetState(const Json&) override {}
    void SendState();
    void SendFirstZupletsIntroState(int state);

    bool CanShowSettings() const;
    Ref<SoundSource> PlayMusic(float fadeTime, float offset = 0);

    Ref<MainMenuServer> mainMenuServer;
    Ref<WorldSelectionServer> worldSelectionServer;
    Ref<ConnectedPlayersScenario> connectedPlayersScenario;
    Ref<AlbumServer> albumServer;
    Ref<HubZupletsMenuServer> hubZuplets;

private:
    void SubscribeToInput();
    void Open(Ref<SceneObject> screen);
    void OpenWorldSelection();
    void OfferNextWorld();
    bool IsSettingsButtonDown() const;

    void OnDeviceInfo(const DevicePtr& device);
    void OnPlayerProfile(const DevicePtr& device);
    void OnDeviceDisconnected(const DevicePtr& device);
    void OnOptionSelected(const MsgOptionSelected& msg);
    void OnLevelSelected(const MsgLevelSelected& msg);
    void OnBack(const DevicePtr& device);
    void ZupletsSelected();
    Routine CoBackToMenu();
    Routine CoShowRandomZupletsAndStartGame();

    void OnFirstZupletsAppearStart();
    void OnFirstZupletsAppearFinished();

    Routine CoSubscribeToSettingsEvents();
    void OnTutorialFinished();
    void OnZupletsVideoFadeOut();
    Routine CoFadeFromVideoToHub();
    void OnCreditsScreenShown();
    void OnCreditsScreenHidden();
    void ShowMenuPicture(bool show);

    Ref<SceneObject> currentOptionHandlerObject;  // the first screen
    std::shared_ptr<AudioClip> hubBgm;
    std::shared_ptr<AudioClip> newConnectionClick;
    // In seconds.
    float timeBeforeShowRandomZuplet = 0.7f;
    float timeBeforeStartGame = 1;
    float timeBeforePlayMusicAfterVideo = 2;
    float timeBeforeShowMainMenuAfterVideo = 2;
    float playMusicOffsetTimeOnVideoFade = 2;

    Ref<OptionHandler> currentOptionHandler;
    Ref<SceneObject> activeScreen;
    RoutineHandle disconnectionTimeout;
    bool wereSettingsUp = false;  // in the last frame
};
