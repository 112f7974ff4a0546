/*
 * Keeps the animator's floor flag on and leaves eating to the current state. A lost floor is
 * routed here as well, so the flag never goes off through these events.
 */
#include "creatures/virus/VirusFly.h"

#include "creatures/CharacterState.h"
#include "creatures/HashZuplets.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void VirusFly::OnFloorRecovererd()
{
    _animatorWrapper->SetBool(HashZuplets::_hashHasFloor, true);
}

void VirusFly::OnZupletDetectedByEatTrigger(ZupletPS4& zuplet)
{
    currentState().eat(zuplet, true);
}
