#pragma once

#include "engine/scene/Component.h"
#include "frontend/StateHandler.h"

class SoundUIScreen;

/// The base of the overlay that stops a scene: the pause menu of a level, or the settings of the menu.
class SimplePauseScreen : public Component, public StateHandler {
public:
    /// The overlay of the loaded scene, if it has one.
    static inline Ref<SimplePauseScreen> instance;

    static void Describe(Fields<SimplePauseScreen>& fields);

    void OnCreate() override;

    virtual void ShowPrincipalScreen();
    void ShowSoundScreen();
    /// Stops game time.
    virtual void Pause();
    virtual void Resume();
    virtual void Show() {}
    virtual void Hide() {}
    virtual void TogglePausing() {}
    virtual void CheckDisconnections() {}
    virtual bool IsDisconnectionScreenShowing() const { return false; }

    Json GetState() override;
    void SetState(const Json&) override {}

    Event<> onPause;
    Event<> onResume;
    bool isPlayingVideo = false;  // it is up for an advert, so the phones only wait
    bool showing = false;
    Ref<SceneObject> pauseScreenObject;
    Ref<SoundUIScreen> soundScreen;
};
