/*
 * Turns a stunned virus into a ghost: activation stops it, moves it to another layer, and switches
 * off its eat detector and the launcher's anger. Deactivation undoes the switches and kills the
 * effect if there is one.
 */
#include "creatures/virus/states/VirusStunned.h"

#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/virus/VirusPS4.h"
#include "engine/physics/RigidBody.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/effects/EffectsManager.h"
#include "level/virus_events/VirusEventLauncher.h"

void VirusStunned::Describe(Fields<VirusStunned>& fields)
{
    fields.Inherit<Stunned>();
    fields.Add("effect", &VirusStunned::effect);
}

void VirusStunned::Init()
{
    Stunned::Init();
    virus = GetComponentInParents<VirusPS4>();
}

void VirusStunned::OnActivate()
{
    Stunned::OnActivate();
    virus->SetEatDetectorActive(false);
    // The previous value is kept, not assumed to be false, so a launcher that was already held
    // back stays so after the stun.
    bStopGetAngry = std::exchange(virus->virusEventLauncher->bStopGetAngry, true);
    rigidBody().SetVelocity({});
    virus->object().SetLayer(Layers::Index("VirusGhost"));
}

void VirusStunned::OnDeactivate()
{
    Stunned::OnDeactivate();
    virus->object().SetLayer(Layers::Index("Virus"));
    virus->SetEatDetectorActive(true);
    virus->virusEventLauncher->bStopGetAngry = bStopGetAngry;
    if (effect)
        MainSystem::effectsManager()->KillEffect(effect);
}

void VirusStunned::OnFrame()
{
    Stunned::OnFrame();
    animator().SetBool(HashZuplets::_hashIsInPathPlattform, true);
}

void VirusStunned::walk()
{
    // Requests to walk are dropped while stun time remains, so they cannot cut it short.
    if (timeStunned <= 0)
        Stunned::walk();
}

void VirusStunned::gameFinished(bool win)
{
    characterStates->doGameFinished(win);
}
