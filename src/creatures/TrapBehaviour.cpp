/*
 * Keeps a trap's count of riders: `Init` adds one and `OnDestroyed` takes it away, so `Init` must
 * run exactly once for each behaviour.
 */
#include "creatures/TrapBehaviour.h"

#include "creatures/Character.h"
#include "creatures/CharacterState.h"
#include "traps/Trap.h"

void TrapBehaviour::Init(Character& rider, Trap& trapController, Ref<GameState> /*gameState*/)
{
    character = rider;
    _trapController = trapController;
    ++trapController._numZuplets;
}

void TrapBehaviour::OnDestroyed()
{
    // The reference is empty if `Init` never ran.
    if (_trapController)
        --_trapController->_numZuplets;
}

void ConveyorBeltTrapBehaviour::Init(Character& rider, Trap& trapController, Ref<GameState> gameState)
{
    // The rider is counted before its state hears of the dance.
    TrapBehaviour::Init(rider, trapController, gameState);
    rider.currentState().dance();
}
