#pragma once

#include "creatures/CharacterState.h"

/// Standing still until told to walk.
class Idling : public CharacterState {
public:
    void walk() override;
    void dance() override {}
    void gameFinished(bool win) override;
};
