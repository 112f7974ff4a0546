/*
 * Kills the virus when a collider with a VirusAffect enters its trigger, and ignores other
 * colliders. The interaction decides whether the virus dies by a Zuplet's hammer or through its
 * current state with the ouch animation.
 */
#include "creatures/virus/VirusTriggerDetector.h"

#include "creatures/CharacterState.h"
#include "creatures/HashZuplets.h"
#include "creatures/virus/VirusAffect.h"
#include "creatures/virus/VirusPS4.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/Collider.h"

void VirusTriggerDetector::OnCreate()
{
    vp4 = GetComponent<VirusPS4>();
}

void VirusTriggerDetector::OnTriggerEnter(Collider& other)
{
    const Ref<VirusAffect> affect = other.GetComponent<VirusAffect>();
    if (!affect)
        return;
    // The Zuplet is looked up from the collider and dereferenced unchecked, so a collider marked
    // onHammerDeath must sit on or below one.
    if (affect->interaction == virusInteraction::onHammerDeath)
        vp4->DieByHammer(*other.GetComponentInParents<ZupletPS4>());
    else
        vp4->currentState().die({.animTriggerHash = HashZuplets::_hashOuch});
}
