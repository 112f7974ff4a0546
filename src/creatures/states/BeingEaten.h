#pragma once

#include "creatures/CharacterState.h"

/// Held fast in a virus's mouth.
class BeingEaten : public CharacterState {
public:
    void OnActivate() override;

    void jump(Vec3) override {}
    void jumpTo(Vec3, float) override {}
};
