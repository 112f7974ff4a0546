#pragma once

#include "creatures/Character.h"

class VirusEventLauncher;

/// A hostile creature of a level. It kills the Zuplets that it lands on, and grows angry as the players do well.
class VirusPS4 : public Character {
public:
    bool isVirus() const override { return true; }

    Ref<VirusEventLauncher> virusEventLauncher;
};
