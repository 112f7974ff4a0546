#pragma once

#include "traps/Trap.h"

/// A belt that a tap sends the other way.
class TrapConveyorBelt final : public Trap {
public:
    /// Units a second, towards the trap's left.
    float beltVelocity = 2;
};
