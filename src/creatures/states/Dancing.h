#pragma once

#include "creatures/CharacterState.h"

/// A Zuplet being carried by an elevator or a belt. It never stops by itself.
class Dancing : public CharacterState {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    void walk() override;
    void dance() override {}
    void gameFinished(bool win) override;
};
