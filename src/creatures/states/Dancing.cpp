/*
 * Swaps the walk animation for the dance on entry and stops the dance on leaving. Orders to walk
 * and the end of the game go on to `characterStates`.
 */
#include "creatures/states/Dancing.h"

#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void Dancing::OnActivate()
{
    animator().SetBool(HashZuplets::_hashWalk, false);
    animator().SetBool(HashZuplets::_hashDance, true);
}

void Dancing::OnDeactivate()
{
    animator().SetBool(HashZuplets::_hashDance, false);
}

void Dancing::walk()
{
    characterStates->doWalk();
}

void Dancing::gameFinished(bool win)
{
    characterStates->doGameFinished(win);
}
