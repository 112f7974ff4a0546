/*
 * Gives a creature in the air its own collider material and trail, and puts the walking material
 * back when that ends. `TakeOff` and `TouchDown` are a pair: leaving without the second would keep
 * the falling material on the walking creature.
 */
#include "creatures/states/Airborne.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/visuals/ZupletTrail.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FrictionMaterial.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void Airborne::Describe(Fields<Airborne>& fields)
{
    fields.Inherit<CharacterState>();
    fields.Add("_fallingZupletMaterial", &Airborne::_fallingZupletMaterial);
    fields.Add("_walkingZupletMaterial", &Airborne::_walkingZupletMaterial);
}

void Airborne::OnCreate()
{
    _collider = GetComponentInParents<Collider>();
    // The trail is searched for beneath the collider's object, so the collider has to be found
    // first. A creature may have no trail.
    trail = _collider->GetComponentInChildren<ZupletTrail>();
}

void Airborne::TakeOff()
{
    animator().SetBool(HashZuplets::_hashWalk, false);
    // A landing trigger left unused from before would otherwise end the new flight's animation
    // early.
    animator().ResetTrigger(HashZuplets::_hashLand);
    _collider->SetMaterial(_fallingZupletMaterial);
    if (trail)
        trail->FadeIn();
}

void Airborne::TouchDown()
{
    _collider->SetMaterial(_walkingZupletMaterial);
    FadeTrailOut();
}

void Airborne::FadeTrailOut()
{
    if (trail)
        trail->FadeOut();
}

void Airborne::enterTeleport(Vec3 pos, Quat rot, float timeTeleport, Ref<SplinePath> spline)
{
    // It comes out walking, with no landing to give it back its grip.
    TouchDown();
    CharacterState::enterTeleport(pos, rot, timeTeleport, spline);
}

void Airborne::gameFinished(bool win)
{
    // Only a virus reacts at once, in mid-air; for others the call does nothing.
    if (character().isVirus())
        characterStates->doGameFinished(win);
}
