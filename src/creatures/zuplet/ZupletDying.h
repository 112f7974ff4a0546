#pragma once

#include "creatures/states/Dying.h"

/// A Zuplet's death, with its last cry and a burst in its own colour.
class ZupletDying final : public Dying {
public:
    void OnActivate() override;
    void OnExplode() override;
};
