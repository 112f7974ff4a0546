/*
 * Takes a creature through a tube, with animator events driving the steps. `SetPosRotTime` stores
 * the journey before `OnActivate` triggers the entry animation. `OnTube` then hides the creature,
 * `GoExitTube` starts `CoTravel`, which moves it and flies a spark along the path, and the end of
 * the exit animation hands over to walking. `isHidden`, `hiddenRenderers` and `spark` record what
 * has to be undone if the state is left halfway.
 */
#include "creatures/states/EnteringTeleport.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/visuals/ZupletShadowProjector.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/effects/GridShadingController.h"
#include "foundation/interpolation/SplinePath.h"

namespace {

constexpr float kSparkAfterlife = 3;  // seconds for its last particles to fade
// Seconds before the path finder may move the creature again.
constexpr float kPauseOnArrival = 0.2f;

}  // namespace

void EnteringTeleport::Init()
{
    colliders = character().GetComponentsInChildren<Collider>();
    particles = character().GetComponentsInChildren<ParticleEmitter>();

    // The subscriptions outlast a single journey, so each handler first checks that this state is
    // current. An animator event that arrives after a death, for example, does nothing.
    const auto whileCurrent = [this](std::string state, BehaviourEvent event, void (EnteringTeleport::*handler)()) {
        const auto guarded = [this, handler] {
            if (isCurrent())
                (this->*handler)();
        };
        animator().SubscribeBehaviourEvent(state, event, {this, guarded});
    };
    whileCurrent("StartEnterTube", BehaviourEvent::StateEnter, &EnteringTeleport::OnTube);
    whileCurrent("InTube", BehaviourEvent::StateEnter, &EnteringTeleport::GoExitTube);
    whileCurrent("ExitTube", BehaviourEvent::StateExit, &EnteringTeleport::OnExitTubeAnimationFinished);
}

void EnteringTeleport::SetPosRotTime(Vec3 position, Quat rotation, float time, Ref<SplinePath> path)
{
    posToTeleport = position;
    rotToTeleport = rotation;
    timerTeleport = time;
    // May be null; the spark then stays at the destination for the whole travel time.
    spline = path;
    if (const auto zuplet = GetComponentInParents<ZupletPS4>())
        Log::Info("Prop? : {}", zuplet->itemCatched ? zuplet->itemCatched->name() : "");
}

void EnteringTeleport::OnActivate()
{
    animator().SetBool(HashZuplets::_hashFalling, false);
    animator().SetBool(HashZuplets::_hashWalk, true);
    // An exit trigger left from an earlier journey would send the creature out of the tube too
    // soon.
    animator().ResetTrigger(HashZuplets::_hashExitTube);
    animator().SetTrigger(HashZuplets::_hashEnterTube);
}

void EnteringTeleport::OnDeactivate()
{
    // Only a death gets here before the journey is over, and it should be seen.
    if (!isHidden || !character().object().activeInHierarchy())
        return;
    DismissSpark();
    Reappear();
}

void EnteringTeleport::ExitTeleportAnim()
{
    animator().SetTrigger(HashZuplets::_hashExitTube);
}

void EnteringTeleport::OnTube()
{
    // Only renderers that are on now are noted, so those already off stay off on arrival. The list
    // must be filled before `SetPresent`, which goes through it.
    for (const Ref<Renderer>& renderer : character().GetComponentsInChildren<Renderer>())
        if (renderer->enabled())
            hiddenRenderers.push_back(renderer);
    SetPresent(false);
    pathFinder().bStopMoving = true;
}

void EnteringTeleport::GoExitTube()
{
    StartRoutine(CoTravel());
}

Routine EnteringTeleport::CoTravel()
{
    // The creature jumps to the destination while it is hidden and kinematic; only the spark is
    // seen travelling.
    character().object().SetPose(posToTeleport, rotToTeleport);
    SetCollidersEnabled(false);

    // The spark starts where it is first seen, so its trail draws no streak from elsewhere.
    const Vec3 start = spline ? spline->GetPositionAt(0) : posToTeleport;
    spark = Instantiate(Content::Template("effects/TeleportParticles"), start, Quat::Identity());
    co_await NextFrame();
    co_await NextFrame();
    // The spline takes a fraction of the way: 0.5 seconds into a journey of 2 gives 0.25. A time
    // of 0 skips the loop, so nothing is divided by it.
    for (float t = 0; t < timerTeleport; t += Time::delta()) {
        if (spline)
            spark->SetPosition(spline->GetPositionAt(t / timerTeleport));
        co_await NextFrame();
    }

    DismissSpark();
    ExitTeleportAnim();
    Reappear();
    if (const auto shading = character().gridShadingController)
        shading->Shade(shading->appearConfig, 0);
    co_await Seconds(kPauseOnArrival);
    // The end of the exit animation also clears this flag, so movement resumes at whichever comes
    // first.
    pathFinder().bStopMoving = false;
}

void EnteringTeleport::DismissSpark()
{
    // There is no spark yet if the state is left between hiding and travelling.
    if (!spark)
        return;
    spark->GetComponent<Animator>()->SetTrigger(NameHash("FadeOut"));
    spark->GetComponent<ParticleEmitter>()->Stop();
    // Clearing `spark` at once makes a second call harmless, while the object itself lives on
    // until its particles have faded.
    Destroy(std::exchange(spark, nullptr), kSparkAfterlife);
}

void EnteringTeleport::Reappear()
{
    SetPresent(true);
    SetCollidersEnabled(true);
    // Emptied last, because `SetPresent` needs the list to turn the renderers back on. The next
    // journey then starts with a new one.
    hiddenRenderers.clear();
}

void EnteringTeleport::SetPresent(bool present)
{
    // Physics, shadow, renderers and particles are switched together with this flag, so
    // `OnDeactivate` can tell from it alone whether the creature must be brought back.
    isHidden = !present;
    rigidBody().SetKinematic(!present);
    rigidBody().SetDetectsCollisions(present);
    if (const auto projector = character().zupletShadowProjector)
        projector->object().SetActive(present);
    for (const Ref<Renderer>& renderer : hiddenRenderers)
        if (renderer)
            renderer->SetEnabled(present);
    // Collected once in `Init`, so an emitter may have been destroyed since; the same check guards
    // the colliders.
    for (const Ref<ParticleEmitter>& emitter : particles)
        if (emitter)
            emitter->object().SetActive(present);
}

void EnteringTeleport::SetCollidersEnabled(bool on)
{
    for (const Ref<Collider>& collider : colliders)
        if (collider)
            collider->SetEnabled(on);
}

void EnteringTeleport::OnExitTubeAnimationFinished()
{
    // Cleared here too, as the animation may end before the pause in `CoTravel` does, and a
    // walking creature must be able to move.
    pathFinder().bStopMoving = false;
    characterStates->doWalk();
}
