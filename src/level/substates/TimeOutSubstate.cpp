/*
 * Stops the spawned Zuplets and the viruses when the clock runs out, pauses, and then moves on to
 * the win or lose substate. PlayingSubstate has to set `won` before it changes to this substate,
 * since CoTimeOut only reads the result after the pause.
 */
#include "level/substates/TimeOutSubstate.h"

#include "creatures/states/Idling.h"
#include "creatures/virus/VirusPS4.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/ZupletsInGameManager.h"
#include "level/hud/UI.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/LoseGameSubstate.h"
#include "level/substates/WinGameSubstate.h"

void TimeOutSubstate::Describe(Fields<TimeOutSubstate>& fields)
{
    fields.Inherit<GameSubstate>();
    fields.Add("_timeBeforeShowGameResult", &TimeOutSubstate::_timeBeforeShowGameResult);
}

void TimeOutSubstate::OnActivate()
{
    FinishingGameSubstate::OnActivate();
    StartRoutine(CoTimeOut());
}

Routine TimeOutSubstate::CoTimeOut()
{
    gameState->levelCommon->UI->OnTimeOut();
    for (const auto& zuplet : gameState->zupletsInGameManager->GetAllZupletsInState(ZupletInGameState::Spawned)) {
        zuplet->PowerUpDeactivateFinish();
        Halt(zuplet);
        zuplet->PropActivate(false);
    }
    for (const auto& virus : gameState->virusInGameManager->GetAllViruses())
        Halt(virus);

    co_await Seconds(_timeBeforeShowGameResult);
    if (won) {
        // The pause has already been spent here, so the win need not wait again when no Zuplet is
        // on its way out.
        gameSubstates->winGameSubstate->timeToWaitIfNoZupletOnScene = 0;
        gameSubstates->ChangeState(gameSubstates->winGameSubstate);
    } else {
        gameSubstates->ChangeState(gameSubstates->loseGameSubstate);
    }
}

void TimeOutSubstate::Halt(Ref<Character> character)
{
    // Each character gets a routine of its own, so one that is slow to reach Idling holds up
    // neither the others nor the pause in CoTimeOut.
    StartRoutine(CoWaitCharacterUntilEnterState<Idling>(character, [character] { character->currentState().idle(); }));
}
