#pragma once

#include "traps/CharacterList.h"
#include "traps/Trap.h"

/// The base of the traps that throw the creatures on them onto a landing point ahead.
class TrapLauncher : public Trap {
protected:
    CharacterList characters;
};
