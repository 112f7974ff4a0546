#include "foundation/effects/SceneFader.h"

#include "controllers/local/InputManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "foundation/AsyncUtils.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/helpers/ExtComponents.h"
#include "frontend/hub/DayNightTranches.h"
#include "level/hud/PushNotifications.h"
#include "platform/PlatformManagerServer.h"

namespace {

constexpr const char* kLoadingScene = "loading";
constexpr float kLoadedProgress = 0.9f;

/// A long frame, such as one that loads a scene, must not swallow a fade.
float FadeStep()
{
    return std::min(Time::unscaledDelta(), 0.033f);
}

void EnableHostInput(bool enable)
{
    if (InputManager::instance)
        InputManager::instance->EnableInput(enable);
}

void HideBanner()
{
    if (PushNotifications::instance)
        PushNotifications::instance->HidePushNotification();
}

bool IsPlatformBusy()
{
    return PlatformManagerServer::instance && PlatformManagerServer::instance->Busy();
}

Routine CoSilence()
{
    const Ref<AudioManager> audio = MainSystem::audioManager();
    audio->StopAllSfx();
    audio->StopMusic(-1);
    // Music that somebody starts meanwhile would never end by itself.
    const float patience = audio->defaultFadeTime() + 0.1f;
    for (float waited = 0; audio->AnyMusicIsBeingPlayed() && waited < patience; waited += FadeStep())
        co_await NextFrame();
    if (audio->AnyMusicIsBeingPlayed())
        audio->StopMusic(0);
}

}  // namespace

void SceneFader::Describe(Fields<SceneFader>& fields)
{
    fields.Add("_fadeOverlayImg", &SceneFader::_fadeOverlayImg);
    fields.Add("loadingWords", &SceneFader::loadingWords);
    fields.Add("shortFadeTime", &SceneFader::shortFadeTime);
    fields.Add("mediumFadeTime", &SceneFader::mediumFadeTime);
    fields.Add("longFadeTime", &SceneFader::longFadeTime);
    fields.Add("dayNightTranches", &SceneFader::dayNightTranches);
}

void SceneFader::OnCreate()
{
    instance = this;
    SizeOverlay();
    ExtImage::SetAlpha(*_fadeOverlayImg, 0);
    adoptingLoadingScreen = StartRoutine(CoAdoptLoadingScreen());
}

Routine SceneFader::CoAdoptLoadingScreen()
{
    // Taken in the scene's own notice, because a replacing load in the same frame would sweep it away again.
    const Callback<Scene&, LoadMode> adopt(this, [this](Scene& scene, LoadMode) {
        if (scene.name() != kLoadingScene)
            return;
        loading = scene.roots().at(0);
        loading->SetParent(object());
        loading->SetActive(false);
    });
    Scenes::onSceneLoaded().Subscribe(adopt);
    co_await Scenes::WaitFor(Scenes::Load(kLoadingScene, LoadMode::Additive));
    Scenes::onSceneLoaded().Unsubscribe(adopt);
    // On a first start the driver has none of its shaders. Compiled now, while the first scene fades out over a plain
    // colour, they do not hold up the fade into the loading screen. The overlay comes too, so that its own shader does
    // not share a frame with one of the loading screen's.
    Engine::Get<Graphics>().WarmUp(object());
    OnLoadingLoaded();
}

void SceneFader::SizeOverlay()
{
    _fadeOverlayImg->GetComponent<UiRect>()->SetSize(Screen::size() * 1.5f);
}

void SceneFader::OnFrame()
{
    SizeOverlay();
    if (state == State::Fading) {
        if (timer < targetTime) {
            ExtImage::SetAlpha(*_fadeOverlayImg, Lerp(srcAlpha, targetAlpha, timer / targetTime));
            timer += FadeStep();
        } else {
            ExtImage::SetAlpha(*_fadeOverlayImg, targetAlpha);
            state = State::Inactive;
        }
    }
    if (loadingWords)
        loadingWords->SetAlpha(changingScene ? _fadeOverlayImg->color().a : 0);
}

void SceneFader::StartFade(float alpha, float time)
{
    srcAlpha = _fadeOverlayImg->color().a;
    targetAlpha = alpha;
    targetTime = time;
    timer = 0;
    state = State::Fading;
}

Routine SceneFader::CoFade(float alpha, float time, bool disableInput)
{
    if (disableInput)
        EnableHostInput(false);
    StartFade(alpha, time);
    co_await While([this] { return isFading(); });
    if (disableInput)
        EnableHostInput(true);
}

void SceneFader::FadeOutAndInWithCallback(Callback<> callback, bool disableInput)
{
    if (!isFading())
        StartRoutine(CoFadeOutAndIn(std::move(callback), disableInput));
}

Routine SceneFader::CoFadeOutAndIn(Callback<> callback, bool disableInput)
{
    co_await CoFadeOut(shortFadeTime, disableInput);
    Guarded(this, "a callback behind the fade", callback);
    co_await CoFadeIn(shortFadeTime, disableInput);
}

float SceneFader::TimeOf(FadeType fadeType) const
{
    switch (fadeType) {
    case FadeType::Short: return shortFadeTime;
    case FadeType::Medium: return mediumFadeTime;
    case FadeType::Long: return longFadeTime;
    }
    return 0;
}

void SceneFader::FadeToScene(const std::string& sceneName, FadeType fadeType, bool showLoadingScene, bool)
{
    const Change change{sceneName, TimeOf(fadeType), showLoadingScene};
    if (!changingScene)
        StartRoutine(CoFadeToScene(change));
    else if (!queuedChange && sceneBeingLeft != &Scenes::active())
        queuedChange = change;
}

Routine SceneFader::CoFadeToScene(Change change)
{
    changingScene = true;
    sceneBeingLeft = Scenes::active();
    HideBanner();
    SetBackGroundColor(GetDayNightBackgroundColor());
    // The music takes a second to die away, longer than the picture. Waited for before the loading screen, it left a
    // plain colour on the screen for that long, and for some seconds on a host that draws few frames; so the loading
    // screen comes up meanwhile, and only the new scene waits for the silence.
    RoutineHandle silencing = StartRoutine(CoSilence());
    co_await CoFadeOut(change.fadeTime, true);

    EnableHostInput(false);
    onFadeOutFinishedEvent();
    SetSceneRootObjectsActive(Scenes::active().name(), false);
    if (change.showLoadingScene) {
        co_await CoLoadBehindLoadingScreen(change, silencing);
    } else {
        co_await silencing;
        co_await Scenes::WaitFor(Scenes::Load(change.sceneName));
    }

    co_await CoFadeIn(change.fadeTime, true);
    onFadeInFinishedEvent();
    changingScene = false;
    if (const auto next = std::exchange(queuedChange, std::nullopt))
        StartRoutine(CoFadeToScene(*next));
}

Routine SceneFader::CoLoadBehindLoadingScreen(Change change, RoutineHandle silencing)
{
    co_await adoptingLoadingScreen;
    SetBackGroundColor(_fadeOverlayImg->color());
    loading->SetActive(true);
    std::shared_ptr<SceneLoad> load;
    const bool isFirstStart = !std::exchange(hasCompiledAhead, true);
    if (isFirstStart) {
        // On the first start the scene is built as the loading screen fades in, so that another thread has the rest of
        // the loading screen to compile its shaders in. A fade stands still for its first frame anyway.
        load = Scenes::Load(change.sceneName);
        load->allowActivation = false;
        StartRoutine(CoCompileAhead(load));
        co_await CoFadeIn(change.fadeTime, true);
        // The loading screen shows whole for a frame, as when the scene is built behind it, so that what follows keeps
        // to the same frames.
        state = State::Loading;
        co_await NextFrame();
    } else {
        co_await CoFadeIn(change.fadeTime, true);
        load = Scenes::Load(change.sceneName);
        load->allowActivation = false;
        state = State::Loading;
    }
    co_await Until([&] { return load->progress >= kLoadedProgress || load->isDone; });
    // Its pictures go up and its shaders compile while the loading screen shows, rather than in one long frame once
    // it has woken. On a first start the other threads compile it, and the main thread compiling the same meanwhile
    // would only hold them up.
    if (load->built && !isFirstStart)
        Engine::Get<Graphics>().Prepare(load->built);
    co_await Until([&] { return !IsPlatformBusy(); });
    co_await silencing;

    co_await CoFadeOut(change.fadeTime, true);
    EnableHostInput(false);
    MainSystem::effectsManager()->KillAllEffects();
    // Off before the new scene wakes, or that would take the loading screen's camera and light for its own.
    loading->SetActive(false);
    load->allowActivation = true;
    co_await Scenes::WaitFor(load);
    HideBanner();
}

Routine SceneFader::CoCompileAhead(std::shared_ptr<SceneLoad> load)
{
    co_await Until([&] { return load->progress >= kLoadedProgress || load->isDone; });
    // The main thread compiling them here would only hold up the fades.
    if (load->built)
        Engine::Get<Graphics>().CompileAhead(load->built);
}

void SceneFader::SetBackGroundColor(Color color)
{
    if (loading)
        loading->GetComponentInChildren<Camera>(Search::All)->background = color.WithAlpha(1);
    ExtImage::SetRGB(*_fadeOverlayImg, color.r, color.g, color.b);
}

Color SceneFader::GetDayNightBackgroundColor() const
{
    return dayNightTranches ? dayNightTranches->GetTrancheMaterialColor(Time::localHour()) : Color::Black();
}

void SceneFader::SetSceneRootObjectsActive(std::string_view sceneName, bool how)
{
    const auto scenes = Scenes::all();
    const auto scene = std::ranges::find(scenes, sceneName, &Scene::name);
    if (scene == scenes.end())
        return;
    for (const Ref<SceneObject>& root : (*scene)->roots())
        if (root)
            root->SetActive(how);
}
