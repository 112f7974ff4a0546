#pragma once

#include "frontend/overlays/SimplePauseScreen.h"

class CreditsScreen;
class HotSpotSettings;
class SettingsScreen;
class TutorialScreens;
class ZupletsVideo;

/// The menu scene's overlay: sound, help, credits and the access point, one screen at a time.
class ZupletsSettings final : public SimplePauseScreen {
public:
    static void Describe(Fields<ZupletsSettings>& fields);

    /// The scene has this overlay, and its intro video can be seen.
    static bool IsVideoOnScreen();

    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;

    void TogglePausing() override;
    void Show() override;
    void Hide() override;
    void OnDeviceTurnedAway() override;
    void ShowPrincipalScreen() override;
    void ShowSoundScreen() override { SoundSetupSelected(); }
    Json GetState() override;

    void Back() { Hide(); }
    void SoundSetupSelected();
    void HelpSelected();
    void OnHotSpotSetupSelected();
    void CreditsSelected();
    bool isShowingCredits() const;

    /// The help pages, followed by the intro video.
    void ShowFirstHelp();
    /// The intro video is still in the scene.
    bool isPlayingVideo() const { return static_cast<bool>(zupletsVideoInstance); }
    /// Does away with the intro video.
    void OnWorldSelectorEnabled();

    /// The set that suits the controllers.
    Ref<TutorialScreens> tutorialScreens;
    Ref<CreditsScreen> creditsScreen;
    Ref<ZupletsVideo> zupletsVideoInstance;  // may be empty

private:
    /// An empty screen hides them all.
    void ShowOnly(Ref<Component> screen);
    /// These screens are left only by their own buttons.
    bool isShowingHelpOrHotSpot() const;

    void TutorialClosed() { ShowPrincipalScreen(); }
    void OnHotSpotSelected();
    void OnHotSpotBackFromSetup();
    void OnHotSpotBackFromTutorials();

    void FirstTutorialFinished();
    Routine CoTutorialToVideoTransition();
    void StartVideo();
    void OnVideoStartedFadeOutEvent();
    void OnZupletsVideoFinished();

    Ref<SettingsScreen> settingsScreen;
    Ref<SceneObject> zupletsVideoTemplate;
    Ref<HotSpotSettings> hotSpotSettings;
    Ref<TutorialScreens> phoneScreens;
    Ref<TutorialScreens> keyPadScreens;
    Ref<SceneObject> footerCanvas;
};
