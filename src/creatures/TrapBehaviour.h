#pragma once

#include "engine/scene/Component.h"

class Character;
class GameState;
class Trap;

/// Added to a creature while it stands on certain traps, so that the trap knows how many it carries.
class TrapBehaviour : public Component {
public:
    virtual void Init(Character& rider, Trap& trapController, Ref<GameState> gameState);
    void OnDestroyed() override;

protected:
    Ref<Character> character;
    Ref<Trap> _trapController;
};

class DoorTrapBehaviour final : public TrapBehaviour {};
class ArrowTrapBehaviour final : public TrapBehaviour {};
class TeleportTrapBehaviour final : public TrapBehaviour {};
class ElasticBedTrapBehavior final : public TrapBehaviour {};

/// A Zuplet on a belt stops walking and enjoys the ride.
class ConveyorBeltTrapBehaviour final : public TrapBehaviour {
public:
    void Init(Character& rider, Trap& trapController, Ref<GameState> gameState) override;
};
