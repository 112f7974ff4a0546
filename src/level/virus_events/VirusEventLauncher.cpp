/*
 * Fills a virus's anger and turns a full bar into an event for the players. OnBegin subscribes to
 * rescues, endings and the manager's finish, and OnFrame then checks the bar while no event has
 * life left. A throw goes from ThrowVirusEvent through WaitAndLaunchVirusEvent and StartEvent to
 * the VirusEvent routine, which shows the lead-in and then hands the challenge to the shared
 * manager. isInVirusEvent is set at the launch, holds the anger at zero, and is cleared only when
 * the manager reports the finish.
 */
#include "level/virus_events/VirusEventLauncher.h"

#include "controllers/ServerInputManager.h"
#include "creatures/HashZuplets.h"
#include "creatures/virus/VirusPS4.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/audio/AudioManager.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/ZupletsInGameManager.h"
#include "level/ZupletsLevel.h"
#include "level/camera/LevelCamera.h"
#include "level/hud/PushNotifications.h"
#include "level/substates/FinishingGameSubstate.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "level/virus_events/ServerVirusEventsManager.h"
#include "level/virus_events/VirusEyeEventFeedbackServer.h"
#include "level/virus_events/VirusGlitch.h"
#include "level/virus_events/VirusVoxelsEventFeedbackServer.h"
#include "progression/GameSession.h"

namespace {
// With the default angryLevelMax of 3 the bar starts at 1 / 3 = 0.33, just over kFirstStep.
constexpr float kStartingAnger = 1;
// Shares of the bar at which the virus shows its anger.
constexpr float kFirstStep = 0.3f;
constexpr float kSecondStep = 0.66f;
constexpr float kLeadInTime = 2.5f;  // seconds
constexpr std::int32_t kHiddenState = NameHash("DisappearVirusEvent");
}  // namespace

void VirusEventLauncher::Describe(Fields<VirusEventLauncher>& fields)
{
    fields.Add("angryLevelMax", &VirusEventLauncher::angryLevelMax);
    fields.Add("virusEventType", &VirusEventLauncher::virusEventType);
    fields.Add("glitchIntroSfx", &VirusEventLauncher::glitchIntroSfx);
    fields.Add("glitchLoopSfx", &VirusEventLauncher::glitchLoopSfx);
}

void VirusEventLauncher::OnBegin()
{
    virusPs4 = GetComponent<VirusPS4>();

    const GameSubstates& substates = *LevelCommon::gameState()->gameSubstates;
    substates.playingSubstate->onGoodJob.Subscribe(this, &VirusEventLauncher::OnGoodJob);
    for (const auto& ending : substates.GetComponentsInChildren<FinishingGameSubstate>(Search::All))
        ending->onPrepareFinish.Subscribe(this, &VirusEventLauncher::OnPrepareFinishGame);

    serverVirusEventsManager = ServerInputManager::instance->serverVirusEventsManager;
    serverVirusEventsManager->onVirusEventFinishEvent.Subscribe(this, &VirusEventLauncher::OnVirusEventFinished);

    // This is past the first step, so the first frame of play settles whether it can get angry.
    angryLevel = kStartingAnger;
    // Until WatchAnger sets this, AddAngryValue adds nothing and VirusAngryAnim stays still, so
    // the step that the starting anger passes plays no animation.
    canGetAngry = false;
}

void VirusEventLauncher::OnFrame()
{
    if (serverVirusEventsManager->isInPlay() && serverVirusEventsManager->lifeVirusEvent <= 0)
        WatchAnger();

    // True outside an event. During one it turns false, and true again once mayReappear finds the
    // virus fully hidden and the challenge over.
    virusPs4->animatorWrapper()->SetBool(HashZuplets::_hashVirusEventAppear, !isInVirusEvent || mayReappear());
    if (isInVirusEvent)
        angryLevel = 0;
}

// Lets the virus come back while isInVirusEvent is still set. virusStartingEvent covers the
// lead-in, when the manager may have neither life nor a running event although the challenge is
// still to come.
bool VirusEventLauncher::mayReappear() const
{
    return serverVirusEventsManager->lifeVirusEvent <= 0 && !serverVirusEventsManager->isRunning() &&
           !virusStartingEvent && virusPs4->animatorWrapper()->IsInState(kHiddenState);
}

void VirusEventLauncher::AddAngryValue(float angryAdd)
{
    if (canGetAngry && !bStopGetAngry && angryLevel < angryLevelMax && !isInVirusEvent)
        angryLevel += angryAdd;
    // Caps the overshoot, so 2.9 + 0.5 ends at 3 and the bar at exactly 1. It runs even when the
    // anger was refused, which also brings a level set from outside into range.
    angryLevel = Clamp(angryLevel, 0, angryLevelMax);
}

void VirusEventLauncher::WatchAnger()
{
    const ZupletsInGameManager& zuplets = *LevelCommon::gameState()->zupletsInGameManager;
    // A full bar waits here, frame after frame, until every zuplet is ready. IsAngryLevel
    // meanwhile reports no step, since it treats a full bar like an empty one.
    if (IsAngry() && !isInVirusEvent && zuplets.EveryZupletIsReadyToBeStunned()) {
        ThrowVirusEvent();
        // Emptied even if ThrowVirusEvent declined, so a virus of type None starts filling its bar
        // again.
        angryLevel = 0;
    } else if (IsAngryLevel() && !isInVirusEvent) {
        // Runs before canGetAngry is refreshed, and so goes by the answer from the previous step.
        VirusAngryAnim();
        // The challenges need a screen in every hand.
        canGetAngry = ServerInputManager::instance->networkInput();
    }
}

// Changes angryState, so call it once per check. From state 0, a bar of 0.33 gives true and state
// 1, 0.5 gives false, and 0.7 gives true and state 2. A leap from 0.1 to 0.7 gives true on two
// calls running. The steps count anew only after the bar is full or under kFirstStep.
bool VirusEventLauncher::IsAngryLevel()
{
    const float bar = GetAngryBarValue();
    if (bar >= 1 || bar < kFirstStep) {
        angryState = 0;
        return false;
    }
    const bool hasPassedStep = angryState == 0 || (angryState == 1 && bar >= kSecondStep);
    if (hasPassedStep)
        ++angryState;
    return hasPassedStep;
}

void VirusEventLauncher::VirusAngryAnim()
{
    if (canGetAngry)
        virusPs4->StartAngry();
}

void VirusEventLauncher::ThrowVirusEvent()
{
    if (!canGetAngry || bStopGetAngry)
        return;
    switch (virusEventType) {
    case VirusEventType::None: return;
    case VirusEventType::VirusEventAccel:
        return WaitAndLaunchVirusEvent({this, &VirusEventLauncher::StartVirusAccelEvent1}, "IDS_SHAKE_CONTROLLER");
    case VirusEventType::VirusEventTap:
        return WaitAndLaunchVirusEvent({this, &VirusEventLauncher::StartVirusTapEvent1}, "IDS_TAP_CONTROLLER");
    case VirusEventType::VirusEventVoxel:
        return WaitAndLaunchVirusEvent({this, &VirusEventLauncher::StartVirusVoxelEvent1}, "IDS_VOXEL_CONTROLLER");
    }
}

void VirusEventLauncher::WaitAndLaunchVirusEvent(Callback<> start, const std::string& ids)
{
    isInVirusEvent = true;
    virusStartingEvent = true;
    if (LevelCommon::gameState()->zupletsInGameManager->GetNumTotalZupletsIngame() <= 0 ||
        GameSession::instance->levelStatus != LevelResult::Unresolved)
        return;

    serverVirusEventsManager->StuntZuplets(true, 0);
    start();
    PushNotifications::instance->ShowPushNotification(ids);
    onVirusEventStartEvent();
}

void VirusEventLauncher::StartEvent(VirusEventType kind, float lifePerPlayer)
{
    // Captures by value, because the closure may run 2.5 s after this function has returned. The
    // hand-out is a routine of this component, so the StopAllRoutines in OnVirusEventFinished ends
    // it too.
    const auto handOut = [=, this] { StartRoutine(serverVirusEventsManager->SendVirusEvent(kind, lifePerPlayer)); };
    StartRoutine(VirusEvent({this, handOut}, kind));
}

Routine VirusEventLauncher::VirusEvent(Callback<> handOut, VirusEventType eventTypeToThrow)
{
    // With an event already running, the challenge is handed out at once, without a second glitch,
    // sound or lead-in.
    if (serverVirusEventsManager->isRunning()) {
        Log::Info("No lanzamos animacion");
        handOut();
        co_return;
    }

    ServerInputManager::instance->VirusEventSoundAllFeedback();
    DisturbPictureAndSound();
    virusPs4->StartVirusEvent();
    ShowFeedback(eventTypeToThrow);

    co_await Seconds(kLeadInTime);
    handOut();
    // Cleared after the hand-out, so that mayReappear stays false for the whole lead-in.
    virusStartingEvent = false;
}

void VirusEventLauncher::DisturbPictureAndSound()
{
    LevelCamera& camera = *ZupletsLevel::instance->levelCamera();
    // Asked before SetOn, which would change the answer; a glitch already showing gets no second
    // fade.
    if (!VirusGlitch::IsOn())
        camera.VirusEventFade(ServerVirusEventsManager::kEventTime);
    VirusGlitch::SetOn(camera, true);

    if (const auto audio = MainSystem::audioManager()) {
        audio->PauseMusic();
        audio->PlaySfx(glitchIntroSfx);
        audio->PlaySfx(glitchLoopSfx, true);
    }
}

// The accelerometer event opens no display here; it has only the glitch, the sounds and the
// notification.
void VirusEventLauncher::ShowFeedback(VirusEventType kind)
{
    const LevelCamera& camera = *ZupletsLevel::instance->levelCamera();
    const int numPlayers = ServerInputManager::instance->numActivePlayers();
    if (kind == VirusEventType::VirusEventTap)
        camera.virusEyeEventFeedbackServer->InitEvent(numPlayers);
    else if (kind == VirusEventType::VirusEventVoxel)
        camera.virusVoxelsEventFeedbackServer->InitEvent(numPlayers, position());
}

void VirusEventLauncher::ForceFinish()
{
    serverVirusEventsManager->ForceVirusEventsFinish(true);
}

// Each launcher subscribes to the same manager, so this also runs on viruses that threw nothing.
void VirusEventLauncher::OnVirusEventFinished()
{
    // The lead-in or the hand-out would otherwise start the event over.
    StopAllRoutines();
    virusStartingEvent = false;
    isInVirusEvent = false;
    if (const auto audio = MainSystem::audioManager()) {
        audio->StopSfx(glitchLoopSfx);
        audio->ResumeMusic();
    }
}

void VirusEventLauncher::OnPrepareFinishGame()
{
    canGetAngry = false;
    // canGetAngry alone would not keep the meter shut, since WatchAnger can set it again; it never
    // touches this flag.
    bStopGetAngry = true;
    angryLevel = 0;
    if (isInVirusEvent)
        ForceFinish();
}
