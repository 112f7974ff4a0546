/*
 * Declares the trap behaviour that ties one rider to one elevator, from boarding until it is
 * destroyed.
 */
#pragma once

#include "creatures/TrapBehaviour.h"

class CharacterState;
class RailLink;
class TrapElevator;

/// Decides when a creature that rides an elevator jumps off.
class ElevatorTrapBehaviour final : public TrapBehaviour {
public:
    void Init(Character& rider, Trap& trapController, Ref<GameState> gameState) override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Routine CoBoard();
    bool ZupletCanLand() const;
    void LandZuplet();
    void OnElevatorEntersRaillink(Ref<RailLink> railLink);
    void OnCharacterChangedState(Ref<CharacterState> previous, Ref<CharacterState> state);

    // Tested before use in `OnFrame` and `OnDestroyed`, which run for other traps too. The event
    // handlers need no test, being subscribed only when it is set.
    Ref<TrapElevator> _elevatorController;
};
