#pragma once

#include "level/substates/FinishingGameSubstate.h"

/// The players have won: the camera watches the last Zuplet cheer and leave, and the score follows.
class WinGameSubstate final : public FinishingGameSubstate {
public:
    static void Describe(Fields<WinGameSubstate>& fields);

    void OnActivate() override;
    void WinGameTraveling(Ref<ZupletPS4> lastZuplet);

    float timeToWaitIfNoZupletOnScene = 3;  // seconds

private:
    Routine CoWin();
    Routine CoZupletWinAnimation(Ref<ZupletPS4> lastZuplet);

    float zupletWinCinematicTimeoutSecs = 20;
};
