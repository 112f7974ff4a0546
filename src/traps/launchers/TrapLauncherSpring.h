#pragma once

#include "traps/launchers/TrapLauncher.h"

/// A pad that sinks as the player pulls the slider, and throws higher the further it was pulled.
class TrapLauncherSpring final : public TrapLauncher {
public:
    void CharacterEntered(Ref<Character> character) { characters.Add(character); }
    void CharacterExited(Ref<Character> character) { characters.Remove(character); }
};
