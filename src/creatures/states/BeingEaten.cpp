/*
 * Starts the eaten animation and makes the body kinematic, so forces and gravity no longer move
 * it.
 */
#include "creatures/states/BeingEaten.h"

#include "creatures/HashZuplets.h"
#include "engine/physics/RigidBody.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void BeingEaten::OnActivate()
{
    animator().SetBool(HashZuplets::_hashBeingEaten, true);
    rigidBody().SetKinematic(true);
}
