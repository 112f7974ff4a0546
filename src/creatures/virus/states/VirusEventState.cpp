/*
 * Takes a virus out of play while it performs its event and puts it back afterwards. Entering the
 * animation makes the body kinematic, with colliders, shadow and particles off. OnDisappear then
 * halts path following and hides the renderers, OnAppear shows them again, and OnAppeared restores
 * physics and movement and asks for the walk.
 */
#include "creatures/virus/states/VirusEventState.h"

#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/virus/VirusPS4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ParticleEmitter.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/interpolation/RotationInterpolator.h"

void VirusEventState::Init()
{
    VirusEventPerformance::Init();
    colliders = virus().GetComponentsInChildren<Collider>();
    particles = virus().GetComponentsInChildren<ParticleEmitter>();
    renderers = virus().GetComponentsInChildren<Renderer>();
    projector = virus().GetComponentInChildren<BlobShadow>();
}

void VirusEventState::OnAnimationStateEnter()
{
    VirusEventPerformance::OnAnimationStateEnter();
    // Remembered on entry so that OnDisappear can hand the same target back to the path finder
    // once that is disabled.
    targetWaypoint = pathFinder().targetWayPoint();
    SetSolid(false);
    ShowShadowAndParticles(false);
}

void VirusEventState::OnDisappear()
{
    pathFinder().bStopMoving = true;
    pathFinder().SetEnabled(false);
    ShowBody(false);
    virus().rotInterpolator()->InterpolateToDir(dirBeforeEvent);
    pathFinder()._targetWayPoint = targetWaypoint;
}

void VirusEventState::OnAppear()
{
    Log::Info("Posicion inicial y render");
    VirusEventPerformance::OnAppear();
    ShowBody(true);
    ShowShadowAndParticles(true);
}

void VirusEventState::OnAppeared()
{
    SetSolid(true);
    pathFinder().SetEnabled(true);
    pathFinder().bStopMoving = false;
    // Must come before the walk() below, which would be ignored if this state is still the current
    // one.
    bCanWalk = true;
    virus().SetEatDetectorActive(true);
    virus().currentState().walk();
}

void VirusEventState::walk()
{
    if (!bCanWalk)
        return;
    animator().SetBool(HashZuplets::_hashWalk, true);
    characterStates->doWalk();
}

void VirusEventState::gameFinished(bool win)
{
    // The closing shot is aimed at once, and must not find it still at the camera.
    const bool isAway = rigidBody().isKinematic();
    // Kinematic stands for being away here: SetSolid(false) sets it on entry and SetSolid(true)
    // clears it in OnAppeared.
    if (isAway)
        virus().ReturnToOriginalPosBeforeJump();
    VirusEventPerformance::gameFinished(win);
}

void VirusEventState::SetSolid(bool solid)
{
    // A kinematic body is not moved by gravity, so the virus does not fall while its colliders are
    // off.
    rigidBody().SetKinematic(!solid);
    for (const Ref<Collider>& collider : colliders)
        collider->SetEnabled(solid);
}

void VirusEventState::ShowBody(bool show)
{
    for (const Ref<Renderer>& renderer : renderers)
        renderer->SetEnabled(show);
}

void VirusEventState::ShowShadowAndParticles(bool show)
{
    // The whole object, since the shadow is switched on again whenever there is ground below.
    projector->object().SetActive(show);
    for (const Ref<ParticleEmitter>& emitter : particles)
        emitter->object().SetActive(show);
}
