#pragma once

#include "creatures/virus/states/VirusState.h"

/// Swallowing a Zuplet, for as long as the animation takes.
class Eating : public VirusState {
public:
    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnAnimationStateExit() override;

    void walk() override;
    void ouch() override {}

    Ref<ZupletPS4> _zupletEaten;
    /// It has touched the Zuplet, and not just seen it.
    bool bKill = false;
};
