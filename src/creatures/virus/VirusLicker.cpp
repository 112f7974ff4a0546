/*
 * Hands a touched Zuplet to the current state, which may ignore it.
 */
#include "creatures/virus/VirusLicker.h"

#include "creatures/CharacterState.h"
#include "creatures/zuplet/ZupletPS4.h"

void VirusLicker::OnZupletDetectedByEatTrigger(ZupletPS4& zuplet)
{
    currentState().eat(zuplet, true);
}
