/*
 * Gives each substate its links to the level: Init goes from gameSubstates to the GameState and on
 * through levelCommon, so both must be set before it runs.
 */
#include "level/substates/GameSubstate.h"

#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/substates/GameSubstates.h"

void GameSubstate::Describe(Fields<GameSubstate>& fields)
{
    fields.Add("gameSubstates", &GameSubstate::gameSubstates);
    fields.Add("trace", &GameSubstate::trace);
}

void GameSubstate::Init()
{
    gameState = gameSubstates->gameState;
    zupletsLevel = gameState->levelCommon->zupletsLevel;
}
