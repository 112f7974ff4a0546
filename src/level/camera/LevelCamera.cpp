/*
 * Switches the view between its movers by turning the rail camera on and off, changes the
 * picture's post-processing and flies sparks to HUD slots. Init finds the HUD elements and
 * emitters that the effects use later, takes the world's look and starts the opening travel, which
 * calls back here as it proceeds. ClearTraveling ends that travel for whichever caller comes
 * first; winning, and losing with a character to show, go through it before the closing shot. The
 * spark effects share one path: FlyToHud works out the target, and a routine moves the emitter
 * there.
 */
#include "level/camera/LevelCamera.h"

#include "creatures/paths/PathFinder.h"
#include "creatures/paths/WayPoint.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PostProcess.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiRect.h"
#include "foundation/interpolation/PositionInterpolator.h"
#include "foundation/interpolation/SplineInterpolator.h"
#include "level/LevelCommon.h"
#include "level/ZupletsInGameManager.h"
#include "level/ZupletsLevel.h"
#include "level/camera/CameraInterpolator.h"
#include "level/camera/CameraTraveling.h"
#include "level/camera/PostProcessFader.h"
#include "level/camera/RailCamera.h"
#include "level/hud/CountdownUI.h"
#include "level/hud/UI.h"
#include "level/substates/PlayingSubstate.h"
#include "level/virus_events/VirusEyeEventFeedbackServer.h"
#include "level/virus_events/VirusVoxelsEventFeedbackServer.h"
#include "platform/World.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"
#include "traps/volumes/TubeExit.h"

namespace {

constexpr float kLoseFadeTime = 3;  // seconds
/// A trail stays off for this long, so that it does not draw the jump from where its last flight ended.
constexpr int kFramesWithoutTrail = 5;

}  // namespace

void LevelCamera::LoseConfig::Describe(Fields<LoseConfig>& fields)
{
    fields.Add("railCameraPosInterpolator", &LoseConfig::railCameraPosInterpolator);
    fields.Add("springConstant", &LoseConfig::springConstant);
    fields.Add("springDamper", &LoseConfig::springDamper);
    fields.Add("travelingTime", &LoseConfig::travelingTime);
}

void LevelCamera::Describe(Fields<LevelCamera>& fields)
{
    fields.Add("railCamera", &LevelCamera::railCamera);
    fields.Add("cameraParent", &LevelCamera::cameraParent);
    fields.Add("cameraTraveling", &LevelCamera::cameraTraveling);
    fields.Add("cameraParticles", &LevelCamera::cameraParticles);
    fields.Add("loseConfig", &LevelCamera::loseConfig);
    fields.Add("cameraInterpolator", &LevelCamera::cameraInterpolator);
    fields.Add("postProcessBehaviour", &LevelCamera::postProcessBehaviour);
    fields.Add("_loseProfile", &LevelCamera::_loseProfile);
    fields.Add("virusEyeEventFeedbackServer", &LevelCamera::virusEyeEventFeedbackServer);
    fields.Add("virusVoxelsEventFeedbackServer", &LevelCamera::virusVoxelsEventFeedbackServer);
    fields.Add("_virusLoseProfile", &LevelCamera::_virusLoseProfile);
    fields.Add("vhsPostProcess", &LevelCamera::vhsPostProcess);
    fields.Add("distToTargetWhenLose", &LevelCamera::distToTargetWhenLose);
    fields.Add("targetOffsetWhenLose", &LevelCamera::targetOffsetWhenLose);
    fields.Add("particlesCameraCurveX", &LevelCamera::particlesCameraCurveX);
    fields.Add("particlesCameraCurveY", &LevelCamera::particlesCameraCurveY);
    fields.Add("particlesTimeCameraCurveX", &LevelCamera::particlesTimeCameraCurveX);
    fields.Add("particlesTimeCameraCurveY", &LevelCamera::particlesTimeCameraCurveY);
    fields.Add("particlesExtraLifeCameraCurveX", &LevelCamera::particlesExtraLifeCameraCurveX);
    fields.Add("particlesExtraLifeCameraCurveY", &LevelCamera::particlesExtraLifeCameraCurveY);
    fields.Add("curveAmplitude", &LevelCamera::curveAmplitude);
    fields.Add("timeSeedParticlesInterpolation", &LevelCamera::timeSeedParticlesInterpolation);
    fields.Add("timeTimeParticlesInterpolation", &LevelCamera::timeTimeParticlesInterpolation);
    fields.Add("timeExtraLifeParticlesInterpolation", &LevelCamera::timeExtraLifeParticlesInterpolation);
}

void LevelCamera::Init()
{
    zupletsLevel = GetComponentInParents<ZupletsLevel>();
    seed1RT = FindOnHud("GameStateUI", "Seed1");
    seed2RT = FindOnHud("GameStateUI", "Seed2");
    seed3RT = FindOnHud("GameStateUI", "Seed3");
    timeRT = FindOnHud("TimerUI", "clock");
    extraLifeRT = FindOnHud("ZupletsUI", "NumTotal");

    particlesCamera = object().FindDescendant("SeedParticles");
    particlesCamera2 = object().FindDescendant("SeedParticles2");
    particlesCamera3 = object().FindDescendant("SeedParticles3");
    particlesTime = object().FindDescendant("TimeParticles");
    particlesExtraLife = object().FindDescendant("ExtraLifeParticles");

    postProcessFader = GetComponentInChildren<PostProcessFader>();
    // The profile has to be kept before TakeWorldLook, which may replace it and falls back on this
    // copy.
    rigProfile = postProcessBehaviour->profile;
    TakeWorldLook();

    // The travel reports through zupletsLevel, so it starts after that has been looked up.
    if (cameraTraveling)
        cameraTraveling->Init();
    cameraParent->SetPosition(loseConfig.railCameraPosInterpolator->position());
}

// The spring comes to rest in whatever pose the first step finds, and the camera is to rest right on its mark.
void LevelCamera::OnPhysicsStep()
{
    // The exchange hands back the old flag and sets it in one go, so the move happens in the first
    // step and no later one.
    if (!std::exchange(isSpringSettled, true))
        cameraParent->SetPosition(loseConfig.railCameraPosInterpolator->position());
}

Ref<UiRect> LevelCamera::FindOnHud(std::string_view panel, std::string_view element) const
{
    // Both names must exist below the level's object, since the result of each search is used at
    // once.
    return zupletsLevel->object().FindDescendant(panel)->FindDescendant(element)->GetComponent<UiRect>();
}

void LevelCamera::InitialCameraTravelingStart()
{
    // The travel moves the camera from here on; ClearTraveling turns the rail camera on again.
    if (railCamera)
        railCamera->SetEnabled(false);
}

void LevelCamera::InitialCameraTravelingDone()
{
    zupletsLevel->InitialCameraTravelingDone();
}

void LevelCamera::OnFinishCameraTraveling()
{
    // While the countdown is still showing, the hand-over is left to OnCountdownFinished.
    // Whichever of the two comes last thus ends the travel.
    if (!zupletsLevel->levelCommon->UI->countdownUI->object().activeSelf())
        ClearTraveling();
}

void LevelCamera::OnCountdownFinished()
{
    // A level without a countdown reports this as it loads, and its travel still has to run.
    if (GetComponentInParents<ZupletsLevel>()->_countDown)
        ClearTraveling();
}

// Can be called repeatedly: the first call empties cameraTraveling, so a later one merely enables
// the rail camera. Without a rail camera it does nothing at all.
void LevelCamera::ClearTraveling()
{
    if (!railCamera)
        return;
    if (cameraTraveling) {
        // Both interpolators sit on the rail camera's object. They are stopped before it is
        // enabled below, or two movers would steer the same object.
        DestroyNow(railCamera->GetComponent<SplineInterpolator>());
        railCamera->GetComponent<PositionInterpolator>()->CancelInterpolation();
        const Ref<SceneObject> travel = std::exchange(cameraTraveling, {})->object();
        travel->SetActive(false);
        Destroy(travel);
    }
    railCamera->SetEnabled(true);
}

// Without a countdown, a level can be over before its opening travel is.
void LevelCamera::LeaveRail()
{
    // This comes first because it leaves the rail camera enabled, which the next step undoes.
    ClearTraveling();
    if (railCamera)
        railCamera->SetEnabled(false);
}

void LevelCamera::WiningLevel(Ref<ZupletPS4> lastZuplet)
{
    LeaveRail();
    // The view moves to a closing shot if the last Zuplet is heading for a tube that has a
    // winCamera. Otherwise it is left without a move of its own, the rail camera being off
    // already.
    if (lastZuplet && ZupletsInGameManager::IsHeadingForExit(*lastZuplet)) {
        const Ref<TubeExit> tube = lastZuplet->pathFinder()->targetWayPoint()->GetComponentInParents<TubeExit>();
        if (tube && tube->winCamera)
            cameraInterpolator->InterpolateTo(tube->winCamera);
    }
    cameraParticles->SetActive(false);
}

void LevelCamera::LosingLevel(Ref<SceneObject> lastZupletTrans)
{
    // Without a rail camera or a character there is no glide, but the steps after this block still
    // run.
    if (railCamera && lastZupletTrans) {
        LeaveRail();
        PositionInterpolator& glide = *loseConfig.railCameraPosInterpolator;
        railCamera->SetSpringParams(loseConfig.springConstant, loseConfig.springDamper);
        railCamera->object().SetPosition(cameraParent->position());
        glide._interpolationTime = loseConfig.travelingTime;
        // The goal lies behind the character as the glide's object looks. With forward (0, 0, 1),
        // a distance of 10, no offset and the character at (4, 0, 30), it is (4, 0, 20).
        glide.InterpolateTo(lastZupletTrans->position() - glide.object().forward() * distToTargetWhenLose +
                            targetOffsetWhenLose);
    }
    // VirusEventFade uses the same fader with a profile of its own, so a loss by virus must not
    // start this fade over it.
    if (!LevelCommon::playingSubstate()->LoseByVirus())
        FadeLook(_loseProfile, kLoseFadeTime);
    cameraParticles->SetActive(false);
}

void LevelCamera::LevelFinished(bool playerWon)
{
    // After a win the object is off, and FlyToHud then turns down further effects.
    object().SetActive(!playerWon);
}

void LevelCamera::VirusEventFade(float fadeTime)
{
    FadeLook(_virusLoseProfile, fadeTime);
}

void LevelCamera::OnVirusEventSucces()
{
    // A fade still under way is stopped first, so that it does not carry on over the look set
    // next.
    postProcessFader->StopFade();
    TakeWorldLook();
}

void LevelCamera::FadeLook(const std::shared_ptr<PostProfile>& profile, float seconds)
{
    postProcessFader->time = seconds;
    postProcessFader->FadeTo(profile);
}

void LevelCamera::TakeWorldLook()
{
    const std::shared_ptr<PostProfile>& look = GameSession::instance->shownWorld()->worldBase->postProcessingProfile;
    postProcessBehaviour->profile = look ? look : rigProfile;
}

void LevelCamera::ParticlesCameraEffect(Vec3 posStart, bool isCounted)
{
    const std::array flights{std::pair{particlesCamera, seed1RT}, std::pair{particlesCamera2, seed2RT},
                             std::pair{particlesCamera3, seed3RT}};
    // The number of seeds before this one picks the slot. A count of 2 gives the second slot if it
    // includes this seed and the third if it does not. The clamp below sends a fourth seed to the
    // third slot, and a count of 0 said to include this one, which gives -1, to the first.
    const int earlierSeeds = GameSession::instance->numRescuedSeeds - (isCounted ? 1 : 0);
    const auto& [particles, slot] = flights[static_cast<std::size_t>(std::clamp(earlierSeeds, 0, 2))];
    FlyToHud(particles, posStart, slot, timeSeedParticlesInterpolation, EffectType::Seed);
}

void LevelCamera::TimeCameraEffect(Vec3 posStart)
{
    FlyToHud(particlesTime, posStart, timeRT, timeTimeParticlesInterpolation, EffectType::Time);
}

void LevelCamera::ExtraLifeCameraEffect(Vec3 posStart)
{
    FlyToHud(particlesExtraLife, posStart, extraLifeRT, timeExtraLifeParticlesInterpolation, EffectType::ExtraLife);
}

void LevelCamera::FlyToHud(Ref<SceneObject> particles, Vec3 posStart, Ref<UiRect> target, float seconds,
                           EffectType type)
{
    // The level may have been won by now, with this object switched off.
    if (!object().activeInHierarchy())
        return;
    const Ref<Camera> camera = Camera::main();
    const Vec2 pixel = target->screenPosition();
    // The HUD pixel becomes a world point, with the distance from the camera to the start as its
    // depth. It is worked out once, so a camera that moves during the flight does not take the
    // goal along.
    const Vec3 posToBe = camera->ScreenToWorldPoint({pixel.x, pixel.y, Distance(camera->position(), posStart)});
    StartRoutine(ParticlesCameraEffectIE(particles, posStart, posToBe, seconds, type));
}

Routine LevelCamera::ParticlesCameraEffectIE(Ref<SceneObject> particles, Vec3 posStart, Vec3 posToBe,
                                             float timeInterpolation, EffectType type)
{
    const SceneObject& camera = Camera::main()->object();
    // Points from the start towards the middle of the picture: a start on the right has a positive
    // dot product and gives minus right, one on the left gives plus right. Both directions are
    // fixed for the whole flight.
    const Vec3 towardsMiddle = camera.right() * -Sign(Dot(camera.right(), posStart - camera.position()));
    const Vec3 up = camera.up();
    const auto placeAt = [&](float progress) {
        // A bend of (0.2, 0.1) with an amplitude of 10 shifts the sparks 2 units towards the
        // middle and 1 up from the straight line. The curves have to be 0 at both ends for the
        // flight to begin and end exactly on its two points.
        const Vec2 bend = BendAt(type, progress) * curveAmplitude;
        particles->SetPosition(Lerp(posStart, posToBe, progress) + towardsMiddle * bend.x + up * bend.y);
    };

    const Ref<ParticleEmitter> sparks = particles->GetComponent<ParticleEmitter>();
    const Ref<TrailRenderer> trail = particles->GetComponentInChildren<TrailRenderer>(Search::All);
    // This must be read before the trail is set to 0 below, or the first flight would store 0 as
    // the designer's value.
    const float trailTime = AuthoredTrailTime(*particles);
    placeAt(0);
    sparks->Play();
    trail->time = 0;

    int frames = 0;
    for (float timer = 0; timer < timeInterpolation;) {
        // Passes 0 to 4 run with the trail off and the next one restores it. A flight that lasts
        // five frames or fewer shows no trail, such as 0.15 seconds at 30 frames a second.
        if (frames++ == kFramesWithoutTrail)
            trail->time = trailTime;
        // Capping the timer makes the last step land on a progress of exactly 1, which also ends
        // the loop. A flight time of 0 skips the loop, so nothing is divided by it.
        timer = std::min(timer + Time::delta(), timeInterpolation);
        placeAt(timer / timeInterpolation);
        co_await NextFrame();
    }
    sparks->Stop();
    trail->time = 0;
}

Vec2 LevelCamera::BendAt(EffectType type, float progress) const
{
    const auto bend = [progress](const Curve& x, const Curve& y) {
        return Vec2{x.Evaluate(progress), y.Evaluate(progress)};
    };
    switch (type) {
    case EffectType::Seed: return bend(particlesCameraCurveX, particlesCameraCurveY);
    case EffectType::Time: return bend(particlesTimeCameraCurveX, particlesTimeCameraCurveY);
    case EffectType::ExtraLife: return bend(particlesExtraLifeCameraCurveX, particlesExtraLifeCameraCurveY);
    }
    // Reached by a value outside the enumeration, which then flies straight.
    return {};
}

// The first call for an emitter stores its trail's current time, and later calls return that. A
// flight that starts while the trail is still at 0 from an earlier one therefore gets the right
// value.
float LevelCamera::AuthoredTrailTime(SceneObject& particles)
{
    for (const auto& [flown, time] : trailTimes)
        if (flown == &particles)
            return time;
    return trailTimes.emplace_back(particles, particles.GetComponentInChildren<TrailRenderer>(Search::All)->time)
        .second;
}
