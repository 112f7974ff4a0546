#pragma once

#include "creatures/Character.h"

class VirusEventLauncher;
class ZupletPS4;

/// A hostile creature of a level. It kills the Zuplets that it lands on, and grows angry as the players do well.
class VirusPS4 : public Character {
public:
    bool isVirus() const override { return true; }

    void Laugh(float seconds);
    void DieByHammer(ZupletPS4& zuplet);

    Ref<VirusEventLauncher> virusEventLauncher;
};
