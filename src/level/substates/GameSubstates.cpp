/*
 * Moves a level from one substate to the next by switching their objects off and on. Init prepares
 * the children before the first change, and ChangeState then keeps track of the current one.
 */
#include "level/substates/GameSubstates.h"

#include "level/GameState.h"
#include "level/substates/CameraTravelingSubstate.h"
#include "level/substates/LoseGameSubstate.h"
#include "level/substates/PlayingSubstate.h"
#include "level/substates/TimeOutSubstate.h"
#include "level/substates/WinGameSubstate.h"

void GameSubstates::Describe(Fields<GameSubstates>& fields)
{
    fields.Add("gameState", &GameSubstates::gameState);
    fields.Add("cameraTravelingSubstate", &GameSubstates::cameraTravelingSubstate);
    fields.Add("playingSubstate", &GameSubstates::playingSubstate);
    fields.Add("timeOutSubstate", &GameSubstates::timeOutSubstate);
    fields.Add("winGameSubstate", &GameSubstates::winGameSubstate);
    fields.Add("loseGameSubstate", &GameSubstates::loseGameSubstate);
}

void GameSubstates::Init()
{
    // Each child must carry a GameSubstate, as the result is used untested.
    for (const auto& child : object().children())
        child->GetComponent<GameSubstate>()->Init();
}

void GameSubstates::ChangeState(Ref<GameSubstate> substate)
{
    // Asking for the current substate again does not restart it.
    if (substate == currentSubstate)
        return;
    if (currentSubstate)
        currentSubstate->object().SetActive(false);
    // Stored before the activation, because OnActivate may change the state again, as the camera
    // opening does without a countdown; stored afterwards, it would overwrite that newer state.
    currentSubstate = substate;
    substate->object().SetActive(true);
}
