#pragma once

#include "level/substates/FinishingGameSubstate.h"

/// The timer has run out: everybody stops where they are for a moment, and then the level is won or lost.
class TimeOutSubstate final : public FinishingGameSubstate {
public:
    static void Describe(Fields<TimeOutSubstate>& fields);

    void OnActivate() override;

    bool won = false;

private:
    Routine CoTimeOut();
    void Halt(Ref<Character> character);

    float _timeBeforeShowGameResult = 3;  // seconds
};
