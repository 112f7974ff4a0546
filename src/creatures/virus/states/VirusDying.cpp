/*
 * Starts the common dying state, then bars the launcher above it from anger.
 */
#include "creatures/virus/states/VirusDying.h"

#include "level/virus_events/VirusEventLauncher.h"

void VirusDying::OnActivate()
{
    Dying::OnActivate();
    GetComponentInParents<VirusEventLauncher>()->canGetAngry = false;
}
