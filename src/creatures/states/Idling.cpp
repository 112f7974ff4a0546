/*
 * Turns an order to walk, or a finished game, into the matching change of state.
 */
#include "creatures/states/Idling.h"

#include "creatures/CharacterStates.h"

void Idling::walk()
{
    characterStates->doWalk();
}

void Idling::gameFinished(bool win)
{
    characterStates->doGameFinished(win);
}
