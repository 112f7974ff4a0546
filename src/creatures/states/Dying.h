#pragma once

#include "creatures/states/ClosedState.h"

/// The death animation and the dissolving after it, up to `Character::OnDeath`. It is never left.
class Dying : public ClosedState {
public:
    using DyingConfig = ::DyingConfig;

    void OnActivate() override;
    virtual void OnExplode() {}

    DyingConfig dyingConfig;

private:
    Routine CoDie();
};
