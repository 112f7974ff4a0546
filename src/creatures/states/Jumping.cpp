/*
 * Covers the rise: entry gives up the floor, switches its detector off and takes off, and each
 * physics step watches for the moment when the body begins to sink and doFall takes over.
 */
#include "creatures/states/Jumping.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/sensors/FloorDetector.h"
#include "engine/physics/RigidBody.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void Jumping::Init()
{
    animator().SubscribeBehaviourEvent("jump", BehaviourEvent::StateEnter,
                                       {this, [this] { animator().SetBool(HashZuplets::_hashJump, false); }});
}

void Jumping::OnActivate()
{
    character()._floorDetector->ForceLost();
    character()._floorDetector->SetEnabled(false);
    TakeOff();
    animator().SetBool(HashZuplets::_hashJump, true);
}

void Jumping::OnDeactivate()
{
    // Done on every way out of the jump, so that the next state can find a floor again.
    character()._floorDetector->SetEnabled(true);
    animator().SetBool(HashZuplets::_hashJump, false);
    FadeTrailOut();
}

void Jumping::OnPhysicsStep()
{
    // A speed of exactly zero, at the top of the arc, still counts as rising.
    if (rigidBody().velocity().y < 0)
        characterStates->doFall();
}
