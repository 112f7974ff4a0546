#pragma once

#include "level/substates/GameSubstate.h"

/// A level's opening: the camera shows the players round, and play waits for the countdown.
class CameraTravelingSubstate final : public GameSubstate {
public:
    void OnActivate() override;

private:
    void OnCountdownFinished();
};
