#pragma once

#include "frontend/overlays/SimplePauseScreen.h"

class CreditsScreen;
class SettingsScreen;
class TutorialScreens;
class ZupletsVideo;

/// The menu scene's overlay: sound, help and credits.
class ZupletsSettings final : public SimplePauseScreen {
public:
    static void Describe(Fields<ZupletsSettings>& fields);

    /// The scene has this overlay, and its intro video can be seen.
    static bool IsVideoOnScreen();

    void OnCreate() override;

    void TogglePausing() override;
    void Show() override;
    void Hide() override;
    void ShowPrincipalScreen() override;
    Json GetState() override;

    void SoundSetupSelected();
    void CreditsSelected();
    bool isShowingCredits() const;

    /// The intro video is still in the scene.
    bool isPlayingVideo() const { return static_cast<bool>(zupletsVideoInstance); }
    /// Does away with the intro video.
    void OnWorldSelectorEnabled();

    Ref<TutorialScreens> tutorialScreens;  // may be empty, like the video
    Ref<CreditsScreen> creditsScreen;
    Ref<ZupletsVideo> zupletsVideoInstance;

private:
    /// An empty screen hides them all.
    void ShowOnly(Ref<Component> screen);

    Ref<SettingsScreen> settingsScreen;
};
