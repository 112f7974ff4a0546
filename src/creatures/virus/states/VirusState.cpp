/*
 * Gives virus states their shared access to the virus and to the end of the level.
 */
#include "creatures/virus/states/VirusState.h"

#include "creatures/CharacterStates.h"
#include "creatures/states/Dying.h"
#include "creatures/states/GameFinished.h"
#include "creatures/virus/VirusPS4.h"

void VirusState::gameFinished(bool win)
{
    characterStates->doGameFinished(win);
}

VirusPS4& VirusState::virus() const
{
    // Dereferenced without a check, so the character must be a VirusPS4.
    return *characterStates->character.As<VirusPS4>();
}

bool VirusState::isOutOfPlay() const
{
    return characterStates->IsInState<Dying>() || characterStates->IsInState<GameFinished>();
}
