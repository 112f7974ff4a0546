/*
 * Runs a birth as a chain of cues from animations. OnBegin puts the newborn in its slot and
 * subscribes to the pod and the camera rig; the pod's shaking launches confetti, and the newborn's
 * landing sets off the guests, the counter and onZupletBornEvent. Apart from these, the end of the
 * camera's animation starts CoFadeOut, whose finished fade raises onNewZupletFinishedEvent. The
 * end depends on the camera alone, so a landing that never comes does not hold it up.
 */
#include "frontend/rewards/NewZuplet.h"

#include "creatures/HashZuplets.h"
#include "creatures/generation/ZupletsFactory.h"
#include "creatures/generation/ZupletsGenerator.h"
#include "creatures/visuals/ZupletFX.h"
#include "creatures/visuals/ZupletTrail.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiText.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/animation/Billboard.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/EffectsManager.h"
#include "frontend/hub/grid/TiledNavMeshAgent.h"
#include "frontend/rewards/HubNewZuplet.h"
#include "frontend/rewards/NewZupletCamera.h"
#include "frontend/rewards/NewZupletUI.h"
#include "platform/analytics/SimpleGoogleAnalytics.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameSession.h"

namespace {

constexpr int hashShowNumber = NameHash("show_number");

}

void NewZuplet::Describe(Fields<NewZuplet>& fields)
{
    fields.Add("zupletSlot", &NewZuplet::zupletSlot);
    fields.Add("zupletGenerator", &NewZuplet::zupletGenerator);
    fields.Add("hubNewZuplet", &NewZuplet::hubNewZuplet);
    fields.Add("newZupletUI", &NewZuplet::newZupletUI);
    fields.Add("newZupletPod", &NewZuplet::newZupletPod);
    fields.Add("overlayParticlesCamera", &NewZuplet::overlayParticlesCamera);
    fields.Add("newZupletUIAnimator", &NewZuplet::newZupletUIAnimator);
    fields.Add("numZupletsTxt", &NewZuplet::numZupletsTxt);
    fields.Add("newZupletBgm", &NewZuplet::newZupletBgm);
    fields.Add("timeBeforeZoomOut", &NewZuplet::timeBeforeZoomOut);
    fields.Add("timeBeforeFade", &NewZuplet::timeBeforeFade);
}

void NewZupletPod::Describe(Fields<NewZupletPod>& fields)
{
    // The pod's animation calls these operations by name, so the strings must stay as they are
    // when a method is renamed.
    fields.Operation("OnStartShaking", &NewZupletPod::OnStartShaking);
    fields.Operation("AnimationFinished", &NewZupletPod::AnimationFinished);
}

void NewZuplet::OnBegin()
{
    PrepareNewborn();
    newZupletPod->onStartShakingEvent.Subscribe(this, &NewZuplet::OnPodStartShaking);
    if (const auto audio = MainSystem::audioManager())
        audio->PlayMusic(newZupletBgm, -1);

    const auto camera = GetComponentInChildren<NewZupletCamera>();
    // A missing camera and a camera without an animator both give a null rig and take the fallback
    // below.
    if (const auto rig = camera ? camera->GetComponentInChildren<AnimatorControllerWrapper>() : nullptr) {
        rig->SubscribeBehaviourEvent(NewZupletCamera::kState, BehaviourEvent::StateLoop,
                                     {this, &NewZuplet::OnCameraAnimationFinished});
    } else {
        // The camera's move is what ends the show, and the players must not wait for one that never comes.
        Log::Error("[REWARDS] The new creature has no camera rig with an animator, so its show ends without the move");
        fadeOut = StartRoutine(CoFadeOut());
    }
}

std::shared_ptr<ZupletSkin> NewZuplet::NewbornSkin() const
{
    // The session's creature comes first. Without one, a freshly generated skin stands in, so the
    // birth can still play.
    const auto& earned = GameSession::instance->generatedZuplet();
    return earned ? earned : zupletGenerator->GenerateSkins(1).front();
}

void NewZuplet::PrepareNewborn()
{
    if (zupletSlot->childCount() > 0)
        Destroy(Ref<SceneObject>(zupletSlot->child(0)));

    const auto skin = NewbornSkin();
    const Ref<SceneObject> newborn = MainSystem::zupletsFactory()->CreateProceduralZuplet(skin, ZupletAIType::Hub);
    // A creature made for the hub comes with an agent that makes it wander and with trails. The
    // newborn has to stay at the slot's origin, so they are taken off before it is put there.
    Destroy(newborn->GetComponent<TiledNavMeshAgent>());
    Destroy(newborn->GetComponentInChildren<ZupletTrail>(Search::All));
    Destroy(newborn->GetComponentInChildren<TrailRenderer>(Search::All));
    newborn->SetParent(zupletSlot, Keep::LocalPose);
    newborn->SetLocalPosition(Vec3::Zero());

    // The landing is subscribed to before the trigger starts the birth animation, so the cue
    // cannot come too early to be heard. The face handler is bound to the effects component, which
    // it also captures.
    const auto effects = newborn->GetComponentInChildren<ZupletMenuFX>();
    effects->onBornAndTouchFloorEvent.Subscribe(this, &NewZuplet::OnZupletBornAndTouchesFloor);
    const auto animator = newborn->GetComponentInChildren<AnimatorControllerWrapper>();
    animator->SetTrigger(HashZuplets::_hashNewZuplet);
    animator->SubscribeBehaviourEvent("NewzupletThanks", BehaviourEvent::StateExit,
                                      {effects, [effects] { effects->SetFace("face_happy", true); }});

    MainSystem::simpleGoogleAnalytics()->TrackEventType(AnalyticsEventType::UnlockZuplet,
                                                        std::string(EnumName(skin->GetShape())));
}

void NewZuplet::OnPodStartShaking()
{
    // The effect may be empty, in which case the birth goes on without confetti. Otherwise its
    // billboard has to face the overlay camera that it is launched at.
    const Ref<SceneObject> confetti = MainSystem::effectsManager()->LaunchEffect(
        "Confeti_curtain_newzuplet", {.transform = overlayParticlesCamera->object()});
    if (confetti)
        confetti->GetComponentInChildren<Billboard>()->_forcedCamera = overlayParticlesCamera;
}

void NewZuplet::OnZupletBornAndTouchesFloor()
{
    hubNewZuplet->OnZupletBornAndTouchesFloor();
    // The save holds the newborn already, as its last entry. With 7 saved the text reads 7, while
    // at most 6 guests stand around.
    numZupletsTxt->SetText(std::to_string(SaveHandler::instance->saveData().zuplets.size()));
    newZupletUIAnimator->SetTrigger(hashShowNumber);
    onZupletBornEvent(*this);
}

void NewZuplet::OnCameraAnimationFinished()
{
    // A held state reports again after each further length of its clip.
    if (!fadeOut)
        fadeOut = StartRoutine(CoFadeOut());
}

Routine NewZuplet::CoFadeOut()
{
    // This delay and the camera's timeBeforeZoomOut count from the same animation report. With the
    // defaults of 3 and 2 seconds, the pull back has one second before the fade begins, so
    // changing either value shifts that overlap.
    co_await Seconds(timeBeforeFade);
    // Subscribed only now, so that a fade which finished earlier cannot end the show.
    // OnFadeFinished unsubscribes before it raises the event, so a later fade cannot end it twice.
    newZupletUI->onFadeFinishedEvent.Subscribe(this, &NewZuplet::OnFadeFinished);
    newZupletUI->FadeOut();
}

void NewZuplet::OnFadeFinished()
{
    newZupletUI->onFadeFinishedEvent.Unsubscribe(this, &NewZuplet::OnFadeFinished);
    onNewZupletFinishedEvent();
}
