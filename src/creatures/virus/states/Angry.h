#pragma once

#include "creatures/virus/states/VirusState.h"

/// A fit of rage on the spot, each time the anger meter passes a step.
class Angry : public VirusState {
public:
    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override { SetCanWalk(true); }
    void OnAnimationStateEnter() override;
    void OnAnimationStateExit() override { SetCanWalk(true); }
    /// The fit is over.
    virtual void OnStateEnterWait();

    void walk() override;
    void eat(Ref<ZupletPS4> zuplet, bool bKill) override;
    void jump(Vec3) override {}
    void jumpTo(Vec3, float) override {}
    void angry() override {}
    void laugh(float) override {}

private:
    void SetCanWalk(bool canWalk);
    Routine CoCalmDown();

    bool bCanWalk = false;
};
