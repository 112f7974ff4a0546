#pragma once

#include "creatures/CharacterState.h"

/// A virus gloating until `timerLaugh` runs out.
class Laughing : public CharacterState {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void angry() override {}
    void floorLost() override {}
    void gameFinished(bool win) override;

    float timerLaugh = 0;  // seconds left
};
