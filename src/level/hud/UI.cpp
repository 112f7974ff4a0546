/*
 * Relays the events of a level to the parts of the interface and moves the bar of a virus event.
 * Init has to come first: it builds the win and lose screens, hidden, and measures the bar, and
 * later calls use all three without a check. Device events reach both result screens while they
 * are still hidden, so each knows its players by the time LevelFinished shows one of them. Apart
 * from these calls, OnFrame reads the virus event from ServerInputManager and sets the frame,
 * width and colour of the bar.
 */
#include "level/hud/UI.h"

#include "controllers/ServerInputManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/FadeUI.h"
#include "level/LevelCommon.h"
#include "level/ZupletsLevel.h"
#include "level/controls_usage/ControlsUsage.h"
#include "level/hud/CountdownUI.h"
#include "level/hud/GameStateUI.h"
#include "level/hud/PlayerIndicators.h"
#include "level/hud/PushNotifications.h"
#include "level/hud/TimerUI.h"
#include "level/results/LoseUI.h"
#include "level/results/ScoreUI.h"
#include "level/results/WinScene.h"
#include "level/virus_events/ServerVirusEventsManager.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"

namespace {

constexpr float kMusicFadeTime = 2;  // seconds
/// The share of the virus's bar that always shows.
constexpr float kShortestBar = 0.05f;
// The share of the remaining distance covered per second. In a frame of 0.02 s the bar closes 10%
// of the gap at rate 5 and 20% at rate 10.
constexpr float kBarGlideRate = 5, kBarEmptyRate = 10;
/// The bar blinks through this many last seconds of an event, ever faster.
constexpr float kWarningTime = 10;
constexpr float kFastestBlink = 0.08f;

// T has to sit on the root object of the template, since only that object is asked for the
// component.
template <class T>
Ref<T> InstantiateHidden(Ref<SceneObject> original, SceneObject& parent)
{
    const Ref<SceneObject> screen = Instantiate(original, parent);
    screen->SetActive(false);
    return screen->GetComponent<T>();
}

}  // namespace

void UI::Describe(Fields<UI>& fields)
{
    fields.Add("levelCommon", &UI::levelCommon);
    fields.Add("countdownUI", &UI::countdownUI);
    fields.Add("gameStateUI", &UI::gameStateUI);
    fields.Add("playerIndicators", &UI::playerIndicators);
    fields.Add("loseUITemplate", &UI::loseUITemplate);
    fields.Add("timeOutUI", &UI::timeOutUI);
    fields.Add("virusHPBar", &UI::virusHPBar);
    fields.Add("HPGoodColor", &UI::HPGoodColor);
    fields.Add("HPBadColor", &UI::HPBadColor);
    fields.Add("controlsUsage", &UI::controlsUsage);
}

void UI::Init()
{
    gameStateUI->Init();
    gameStateUI->object().SetActive(false);
    // The width at this moment counts as a full bar. GlideVirusBar divides by it, so it has to be
    // read before the first glide changes the size.
    virusHPBarWidth = virusHPBar->GetComponent<UiRect>()->size().x;
    winScene = InstantiateHidden<WinScene>(GameSession::instance->shownWorld()->winSceneTemplate, object());
    loseUI = InstantiateHidden<LoseUI>(loseUITemplate, object());
}

// Reached through winScene, so it works only after Init.
ScoreUI& UI::scoreUI() const
{
    return winScene->scoreUI();
}

void UI::LevelStarted()
{
    // The controls help is optional, and it is set up only when there is network input.
    if (controlsUsage && ServerInputManager::instance->networkInput())
        controlsUsage->Init();
}

void UI::InitialCameraTravelingDone()
{
    playerIndicators->InitialCameraTravelingDone();
    ShowCountDown();
}

void UI::ShowCountDown()
{
    // A level without a countdown also keeps its music, because the fade-out belongs to the
    // countdown.
    if (!levelCommon->getLevel()->_countDown)
        return;
    countdownUI->object().SetActive(true);
    if (const auto audio = MainSystem::audioManager())
        audio->StopMusic(kMusicFadeTime);
}

void UI::Pause()
{
    scoreUI().Pause();
    loseUI->Pause();
}

// The notice stays up until LevelFinished takes it down.
void UI::OnTimeOut()
{
    timeOutUI->SetActive(true);
}

void UI::PrepareSceneToFinishLevel()
{
    gameStateUI->object().SetActive(false);
}

void UI::LevelFinished(bool playerWon)
{
    timeOutUI->SetActive(false);
    // Hidden here as well, so the result is right even if PrepareSceneToFinishLevel was not called
    // before.
    gameStateUI->object().SetActive(false);
    if (playerWon) {
        winScene->Show();
    } else {
        // Activating the object runs LoseUI::OnActivate, which fills in the level number and
        // starts the wait for the hint.
        loseUI->object().SetActive(true);
        loseUI->GetComponent<FadeUI>()->FadeIn(0);
    }
    playerIndicators->LevelFinished();
}

void UI::OnDeviceConnected(const DevicePtr& device)
{
    scoreUI().OnDeviceConnected(device);
    loseUI->OnDeviceConnected(device);
}

void UI::OnDeviceDisconnected(const DevicePtr& device)
{
    gameStateUI->OnDeviceDisconnected(device);
    scoreUI().OnDeviceDisconnected(device);
    loseUI->OnDeviceDisconnected(device);
}

// The result screens treat a return like a first connection, and a known player gets the old badge
// back. Only gameStateUI is told the difference.
void UI::OnDeviceReconnected(const DevicePtr& device)
{
    gameStateUI->OnDeviceReconnected(device);
    OnDeviceConnected(device);
}

void UI::OnPlayerProfile(const DevicePtr& device)
{
    scoreUI().OnPlayerProfile(device);
    loseUI->OnPlayerProfile(device);
    gameStateUI->OnPlayerProfile(device);
    if (controlsUsage)
        controlsUsage->OnPlayerProfile(device);
}

void UI::OnPlayerReadyToPlay(const DevicePtr& device)
{
    scoreUI().OnPlayerReadyToPlay(device);
    loseUI->OnPlayerReadyToPlay(device);
}

void UI::OnPowerUpAddTime(Character& character, float addT)
{
    gameStateUI->timeUI->OnPowerUpAddTime(character, addT);
}

void UI::OnPowerUpExtraLife(Character& character, Character& resurrected)
{
    gameStateUI->OnPowerUpExtraLife(character, resurrected);
}

void UI::OnZupletDead(ZupletPS4& zuplet)
{
    gameStateUI->OnZupletDead(zuplet);
}

// Follows the event by polling: a total life above 0 means that one is running. The same test
// keeps the division below from dividing by zero.
void UI::OnFrame()
{
    const ServerVirusEventsManager& event = *ServerInputManager::instance->serverVirusEventsManager;
    SceneObject& frame = *virusHPBar->object().parent();
    const bool isRunning = event.lifeTotalVirusEvent > 0;
    if (isRunning) {
        // The frame first appears while a push notification is shown. Nothing here hides it again
        // before the event ends, so it outlasts the notification.
        if (PushNotifications::instance && PushNotifications::instance->isShown())
            frame.SetActive(true);
        GlideVirusBar(event.lifeVirusEvent / event.lifeTotalVirusEvent, kBarGlideRate);
    } else {
        frame.SetActive(false);
        // The bar goes on emptying behind the hidden frame, so that the next event finds it short
        // and fills it from there instead of starting at the old life.
        GlideVirusBar(0, kBarEmptyRate);
    }

    // Outside the last seconds the blink timer is held at 0, so each warning begins with a full
    // interval before the first change of colour.
    if (isRunning && event.timerAutoFinishEvent <= kWarningTime)
        BlinkVirusBar(event.timerAutoFinishEvent);
    else
        timerChangeVirusHPBarColor = 0;
}

// The current width serves as the state of the animation. With a full width of 200, a bar at 200,
// a target of 0.5, rate 5 and a frame of 0.02 s, the fraction goes from 1 to 0.95 and the width to
// 190. The clamp comes after the step, so a target of 0 settles at 0.05, a width of 10.
void UI::GlideVirusBar(float target, float rate)
{
    UiRect& bar = *virusHPBar->GetComponent<UiRect>();
    const float fraction = Lerp(bar.size().x / virusHPBarWidth, target, Time::delta() * rate);
    bar.SetSize({Clamp(fraction, kShortestBar, 1) * virusHPBarWidth, bar.size().y});
}

void UI::BlinkVirusBar(float secondsLeft)
{
    timerChangeVirusHPBarColor += Time::delta();
    // The interval is the part of the warning time that is left, in seconds: 1 s with 10 seconds
    // to go, 0.5 s with 5, and from 0.8 seconds down the floor of 0.08 s.
    if (timerChangeVirusHPBarColor < Clamp(secondsLeft / kWarningTime, kFastestBlink, 1))
        return;
    timerChangeVirusHPBarColor = 0;
    virusHPBar->SetColor(virusHPBar->color() == HPBadColor ? HPGoodColor : HPBadColor);
}
