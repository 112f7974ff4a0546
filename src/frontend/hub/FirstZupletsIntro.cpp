/*
 * Plays the introduction of a first game as one chain of routines: a greeting, a call to shake, a
 * meter that the shakes fill, the hatching and a closing slide. The phones' input events add to a
 * single sum, which each step clears and then waits on, while OnFrame turns the same sum into the
 * ring's fill and the sound's pitch. Each step also tells the menu and the lead's phone where the
 * intro stands. The hatching ends only once hubZupletsAppeared is set, which the routines here
 * wait for but do not do themselves.
 */
#include "frontend/hub/FirstZupletsIntro.h"

#include "controllers/ServerInputManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/audio/AudioManager.h"
#include "frontend/hub/HubZupletsMenuServer.h"
#include "frontend/hub/WifiIcon.h"
#include "frontend/menu/MainMenuServer.h"
#include "frontend/menu/ZupletsMenu.h"
#include "frontend/overlays/ZupletsSettings.h"
#include "level/hud/PushNotifications.h"
#include "platform/save/SaveHandler.h"

namespace {

constexpr int hashNext = NameHash("next");
constexpr int hashIntro1Out = NameHash("intro1_out");
constexpr int hashEnd = NameHash("end");

// The moods of the hub's egg and camera.
constexpr int kEggStirs = 1;
constexpr int kEggShakes = 2;
constexpr int kEggBursts = 3;

}  // namespace

void FirstZupletsIntro::Describe(Fields<FirstZupletsIntro>& fields)
{
    fields.Add("mainMenuServer", &FirstZupletsIntro::mainMenuServer);
    fields.Add("hiSlide", &FirstZupletsIntro::hiSlide);
    fields.Add("shakeSlide", &FirstZupletsIntro::shakeSlide);
    fields.Add("readyToPlaySlide", &FirstZupletsIntro::readyToPlaySlide);
    fields.Add("wifiIcon", &FirstZupletsIntro::wifiIcon);
    fields.Add("timeToShowFirstMessage", &FirstZupletsIntro::timeToShowFirstMessage);
    fields.Add("timeToShowHint", &FirstZupletsIntro::timeToShowHint);
    fields.Add("shakeLevelToGetZuplets", &FirstZupletsIntro::shakeLevelToGetZuplets);
    fields.Add("fxShakeIntroClip", &FirstZupletsIntro::fxShakeIntroClip);
    fields.Add("fxExplodeIntroClip", &FirstZupletsIntro::fxExplodeIntroClip);
    fields.Operation("NextSlide", &FirstZupletsIntro::NextSlide);
}

void FirstZupletsIntro::OnBegin()
{
    ServerInputManager::instance->onFirstZupletsIntroInputReceivedEvent.Subscribe(this, &FirstZupletsIntro::AddInput);
    NameTheMaster();
    intro = StartRoutine(CoPerformIntro());
}

void FirstZupletsIntro::OnFrame()
{
    // A key on the host that passes a slide as a tap would, since any sum above 0 is enough there.
    if (Input::KeyDown(KeyCode::N))
        input = 1;
    // Asked in every frame because the lead, or the lead's name, can change while the intro runs.
    NameTheMaster();
    UpdateHint();

    // With a threshold of 20, a sum of 5 gives a quarter of the ring and a pitch of 0.25. The
    // clamp holds both at 1 once the sum goes beyond the threshold.
    const float progress = Clamp01(input / shakeLevelToGetZuplets);
    if (shakeFxAudioSource)
        shakeFxAudioSource->SetPitch(progress);
    if (wifiIcon->object().activeSelf())
        wifiIcon->circleImg->SetFillAmount(progress);
}

void FirstZupletsIntro::NameTheMaster()
{
    const DevicePtr master = ServerInputManager::instance->master();
    const std::string name = master ? master->playerProfile.playerName : "";
    // Spares the search through all the texts below while the name stays the same.
    if (namedMaster == name)
        return;
    namedMaster = name;
    // The slides that are still switched off need the name as well, because nothing sets it again
    // when their turn comes.
    for (const Ref<SceneObject>& holder : {hiSlide, shakeSlide, readyToPlaySlide, Ref<SceneObject>(wifiIcon->object())})
        for (const Ref<UiText>& text : holder->GetComponentsInChildren<UiText>(Search::All))
            text->SetParameter("NAME", name);
    PushNotifications::instance->SetParameter("NAME", name);
}

void FirstZupletsIntro::UpdateHint()
{
    // Once the timer has reached its limit this returns early, so the hint appears once for a
    // slide. CoShowMsgAndWaitInput starts the timer again.
    if (!showHint || !currentSlide || hintTimer >= timeToShowHint)
        return;
    hintTimer += Time::delta();
    if (hintTimer >= timeToShowHint)
        PushNotifications::instance->ShowPushNotification(PUSH_NOTIFICATION);
}

void FirstZupletsIntro::AddInput(float inputAdd)
{
    // Amounts of zero or less are dropped, so an event can neither lower the sum nor pass a slide
    // by itself.
    if (inputAdd > 0)
        input += inputAdd;
}

// Only starts the slide's way out. The routine that showed the slide still waits for input of its
// own before it moves on.
void FirstZupletsIntro::NextSlide()
{
    if (currentSlide)
        currentSlide->GetComponent<Animator>()->SetTrigger(hashNext);
}

// Ends the shaking sound, which CoFillMeter starts and leaves playing while the egg winds up.
void FirstZupletsIntro::OnFirstZupletsAppearStart()
{
    if (const auto audio = MainSystem::audioManager())
        audio->StopSfx(fxShakeIntroClip);
    // The channel goes back to the pool, and its next sound must keep its own pitch.
    shakeFxAudioSource = nullptr;
}

void FirstZupletsIntro::SendStep(FirstZupletsIntroStep step) const
{
    mainMenuServer->zupletsMenu->SendFirstZupletsIntroState(static_cast<int>(step));
}

// Picks the text for the phones that wait for the lead: the usual one outside a first game or
// without a save handler, otherwise one of two that depend on whether the egg has hatched.
const char* FirstZupletsIntro::WaitingText()
{
    if (!SaveHandler::instance || !SaveHandler::instance->saveData().userStats.firstTimePlaying)
        return "IDS_APP_WAITING_TEXT_MASTER";
    // Before the intro has begun, the egg is still to be shaken.
    const Ref<FirstZupletsIntro> intro = Scenes::Find<FirstZupletsIntro>(Search::All);
    return intro && intro->hatched ? "IDS_APP_WAITING_TEXT_INTRO_HATCHED" : "IDS_APP_WAITING_TEXT_INTRO";
}

void FirstZupletsIntro::TellTheOthersItHatched()
{
    // Until the lead taps on, the other phones would still say that the egg is in the lead's hands.
    hatched = true;
    // The flag above is set even when there is no lead, so WaitingText answers correctly later;
    // only the messages are skipped.
    const Ref<ServerInputManager> hub = ServerInputManager::instance;
    const DevicePtr lead = hub ? hub->master() : nullptr;
    if (!lead)
        return;
    // The lead is left out, since that phone follows the intro's steps instead.
    for (const DevicePtr& device : hub->onlineDevices())
        if (device != lead)
            device->SendWaitForMaster(*lead);
}

Routine FirstZupletsIntro::CoPerformIntro()
{
    // The extra delay applies only after a video; otherwise the greeting comes at once.
    if (ZupletsSettings::IsVideoOnScreen()) {
        co_await While(&ZupletsSettings::IsVideoOnScreen);
        co_await Seconds(timeToShowFirstMessage);
    }
    mainMenuServer->OnFirstZupletsIntroStart();
    co_await CoShowMsgAndWaitInput(hiSlide, FirstZupletsIntroStep::Hello, true);
    mainMenuServer->OnFirstZupletsIntroStateChanged(kEggStirs);
    co_await CoShowMsgAndWaitInput(shakeSlide, FirstZupletsIntroStep::Shake, false);
    co_await CoFillMeter();
    co_await CoHatch();
    co_await CoShowMsgAndWaitInput(readyToPlaySlide, FirstZupletsIntroStep::Ready, true);

    // From here on the menu may put another panel in this one's place.
    intro = {};
    mainMenuServer->OnFirstZupletsIntroFinished();
}

// Runs one slide from its entry to the end of its exit animation. The slide is taken by value, so
// the routine keeps its own reference while it is suspended.
Routine FirstZupletsIntro::CoShowMsgAndWaitInput(Ref<SceneObject> slide, FirstZupletsIntroStep step, bool withHint)
{
    SendStep(step);
    currentSlide = slide;
    slide->SetActive(true);
    const auto animator = slide->GetComponent<AnimatorControllerWrapper>();
    // A step of zero seconds brings the animator up to date at once, without moving it forward.
    animator->UpdateAnimator(0);
    // Cleared so that input left over from the step before does not dismiss this slide unread.
    input = 0;
    hintTimer = 0;
    showHint = withHint;

    co_await Until([this] { return input > 0; });
    NextSlide();
    // The state is checked along with the time, because the entry animation may itself have
    // reached 1 before the trigger takes effect.
    co_await Until([&] { return animator->IsInState(hashIntro1Out) && animator->GetNormalizedTime() >= 1; });

    slide->SetActive(false);
    currentSlide = nullptr;
    PushNotifications::instance->HidePushNotification();
    mainMenuServer->zupletsMenu->SendState();
}

Routine FirstZupletsIntro::CoFillMeter()
{
    // Left over from the slide, it would show in the ring as it appears.
    input = 0;
    wifiIcon->object().SetActive(true);
    mainMenuServer->OnFirstZupletsIntroStateChanged(kEggShakes);
    // Waits for the ring's entrance to finish before any shake counts.
    co_await Until([this] { return wifiIcon->animatorWrapper->GetNormalizedTime() >= 1; });

    // Shakes made during the entrance are thrown away, so the meter starts from nothing.
    input = 0;
    // Off while the shakes drive the ring, so that the animation does not compete with OnFrame
    // over the fill.
    wifiIcon->animator->SetEnabled(false);
    wifiIcon->circleImg->SetFillAmount(0);
    if (const auto audio = MainSystem::audioManager())
        shakeFxAudioSource = audio->PlaySfx(fxShakeIntroClip, true);
    // Strictly above the threshold: with 20, a sum of exactly 20 shows a full ring but still needs
    // one more shake.
    co_await Until([this] { return input > shakeLevelToGetZuplets; });

    // On again before the trigger, which needs a running animator to play the ring's exit. Nothing
    // here waits for that exit.
    wifiIcon->animator->SetEnabled(true);
    wifiIcon->animatorWrapper->SetTrigger(hashEnd);
}

Routine FirstZupletsIntro::CoHatch()
{
    // The lead's phone turns to the television as soon as the ring is full: while the egg winds up to burst, it
    // would otherwise go on asking for taps that no longer count.
    SendStep(FirstZupletsIntroStep::Hatching);
    if (const auto audio = MainSystem::audioManager())
        audio->StopMusic();
    co_await Seconds(mainMenuServer->zupletsMenu->hubZuplets->firstAppearBeforeExplodeTime);

    if (const auto audio = MainSystem::audioManager())
        audio->PlaySfx(fxExplodeIntroClip);
    mainMenuServer->OnFirstZupletsIntroStateChanged(kEggBursts);
    mainMenuServer->OnFirstZupletsIntroShakeDone();
    // Told only after the burst, so the other phones do not give it away while the egg is still
    // winding up.
    TellTheOthersItHatched();
    co_await Until([this] { return hubZupletsAppeared; });
}
