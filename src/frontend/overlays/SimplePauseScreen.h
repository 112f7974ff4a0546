#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "frontend/StateHandler.h"

class AudioClip;
class SoundUIScreen;

/// The overlay of a scene that players can pause. It stops game time while one of its screens is up, and tells the
/// master's phone what it shows.
class SimplePauseScreen : public Component, public StateHandler {
public:
    using OnDefaultEvent = Event<>;

    /// Empty in a scene that has none.
    static inline Ref<SimplePauseScreen> instance;

    static void Describe(Fields<SimplePauseScreen>& fields);

    void OnCreate() override { instance = this; }

    virtual void ShowPrincipalScreen();
    virtual void Pause();
    virtual void Resume();
    virtual void Show() {}
    virtual void Hide() {}
    virtual void TogglePausing() {}
    virtual void CheckDisconnections() {}
    /// A newcomer found every seat taken.
    virtual void OnDeviceTurnedAway() {}
    virtual bool IsDisconnectionScreenShowing() const { return false; }
    Json GetState() override;
    void SetState(const Json&) override {}

    virtual void ShowSoundScreen();
    /// Tells the master's phone what is showing now.
    static void SendStateToMaster();

    OnDefaultEvent onPause;
    OnDefaultEvent onResume;
    /// Phones get a waiting screen instead of the pause screen.
    bool isPlayingVideo = false;
    bool showing = false;
    Ref<SceneObject> pauseScreenObject;
    Ref<SoundUIScreen> soundScreen;
    /// Played when the overlay goes away and the game or the menu carries on.
    std::shared_ptr<AudioClip> closeSfx;

protected:
    void PlayCloseSfx() const;
};
