/*
 * Keeps the eat detector off for as long as the virus is dazed, and lets the end of the level
 * interrupt the daze.
 */
#include "creatures/virus/states/VirusOuching.h"

#include "creatures/CharacterStates.h"
#include "creatures/virus/VirusPS4.h"

void VirusOuching::OnActivate()
{
    Ouching::OnActivate();
    GetComponentInParents<VirusPS4>()->SetEatDetectorActive(false);
}

void VirusOuching::OnDeactivate()
{
    Ouching::OnDeactivate();
    GetComponentInParents<VirusPS4>()->SetEatDetectorActive(true);
}

void VirusOuching::gameFinished(bool win)
{
    characterStates->doGameFinished(win);
}
