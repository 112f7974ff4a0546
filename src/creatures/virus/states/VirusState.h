#pragma once

#include "creatures/CharacterState.h"

class VirusPS4;

/// The base of the states that only viruses have. Unless one says otherwise, the end of the level interrupts it.
class VirusState : public CharacterState {
public:
    void gameFinished(bool win) override;

protected:
    VirusPS4& virus() const;
    /// It is dying, or the level is over. Animations that were under way may still report to their states then.
    bool isOutOfPlay() const;
};
