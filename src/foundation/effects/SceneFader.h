#pragma once

#include "engine/scene/Component.h"

class DayNightTranches;
class Scene;
class UiGroup;
class UiImage;

/// Takes the game from one scene to the next behind a fade and the loading screen, and lends its fade to others.
/// Fades count real time.
class SceneFader : public Component {
public:
    enum class State { Inactive, Fading, Loading };
    enum class FadeType { Short, Medium, Long };

    static inline Ref<SceneFader> instance;

    static void Describe(Fields<SceneFader>& fields);

    /// During a change, a request is ignored until the new scene has activated; the first after that waits its turn.
    /// The background always has the colour of the hour.
    void FadeToScene(const std::string& sceneName, FadeType fadeType = FadeType::Short, bool showLoadingScene = true,
                     bool useDayNightColor = true);
    /// From `FadeToScene` until the last new scene has faded in.
    bool isChangingScene() const { return changingScene; }
    bool isFading() const { return state != State::Inactive; }
    bool isLoading() const { return state == State::Loading; }

    void FadeOut(float time) { StartFade(1, time); }
    void FadeIn(float time) { StartFade(0, time); }
    Routine CoFadeOut(float time, bool disableInput) { return CoFade(1, time, disableInput); }
    Routine CoFadeIn(float time, bool disableInput) { return CoFade(0, time, disableInput); }
    /// Calls back while the screen is covered. Does nothing during another fade.
    void FadeOutAndInWithCallback(Callback<> callback, bool disableInput);

    /// Of the overlay, which keeps its alpha, and of the loading screen.
    virtual void SetBackGroundColor(Color color);
    Color GetDayNightBackgroundColor() const;
    static void SetSceneRootObjectsActive(std::string_view sceneName, bool how);

    void OnCreate() override;
    void OnFrame() override;

    // Seconds.
    float shortFadeTime = 0.25f;
    float mediumFadeTime = 0.5f;
    float longFadeTime = 1;
    std::shared_ptr<DayNightTranches> dayNightTranches;
    /// The old scene is covered.
    Event<> onFadeOutFinishedEvent;
    /// The new scene is in full view.
    Event<> onFadeInFinishedEvent;

protected:
    virtual void OnLoadingLoaded() {}

private:
    struct Change {
        std::string sceneName;
        float fadeTime = 0;
        bool showLoadingScene = true;
    };

    float TimeOf(FadeType fadeType) const;
    void SizeOverlay();
    void StartFade(float alpha, float time);
    Routine CoFade(float alpha, float time, bool disableInput);
    Routine CoFadeOutAndIn(Callback<> callback, bool disableInput);
    Routine CoAdoptLoadingScreen();
    Routine CoFadeToScene(Change change);
    Routine CoLoadBehindLoadingScreen(Change change, RoutineHandle silencing);
    /// Once the scene is built, has its shaders compiled on another thread, where there is one.
    Routine CoCompileAhead(std::shared_ptr<SceneLoad> load);

    Ref<UiImage> _fadeOverlayImg;
    /// On the overlay, where the loading screen has its own: the words stay up while the overlay covers the screen
    /// between two scenes, which keeps a long first frame of the new one from showing nothing but a colour.
    Ref<UiGroup> loadingWords;
    Ref<SceneObject> loading;
    RoutineHandle adoptingLoadingScreen;

    State state = State::Inactive;
    float targetTime = 0;
    float timer = 0;
    float srcAlpha = 0;
    float targetAlpha = 0;

    bool changingScene = false;
    /// The first scene behind the loading screen, the start's, has had its shaders compiled ahead. A level has its own
    /// rehearsal behind the fade, and building it earlier, or putting its draws down for the other thread, made its
    /// load longer.
    bool hasCompiledAhead = false;
    Ref<Scene> sceneBeingLeft;
    std::optional<Change> queuedChange;
};
