#pragma once

#include "creatures/states/Ouching.h"

/// A dazed virus. A bump stuns it instead, so this mostly holds the length of that stun.
class VirusOuching : public Ouching {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void gameFinished(bool win) override;
};
