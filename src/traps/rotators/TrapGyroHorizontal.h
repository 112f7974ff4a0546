#pragma once

#include "traps/Trap.h"

class RigidBody;

/// A walkway that turns in steps as the player turns the phone.
class TrapGyroHorizontal final : public Trap {
public:
    Ref<RigidBody> body;
};
