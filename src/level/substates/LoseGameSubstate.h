#pragma once

#include "level/substates/FinishingGameSubstate.h"

/// The players have lost: the Zuplets despair and the viruses gloat behind the lose screen.
class LoseGameSubstate final : public FinishingGameSubstate {
public:
    void OnActivate() override;

private:
    Routine CoLose();
    Ref<Character> ChooseFocus() const;
    Routine CoLoseCameraTraveling(Ref<Character> character);
};
