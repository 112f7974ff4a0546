/*
 * Leaves the tube for the walking state when told to walk.
 */
#include "creatures/states/AppearingPipe.h"

#include "creatures/CharacterStates.h"

void AppearingPipe::walk()
{
    characterStates->setState(characterStates->walking);
}
