#pragma once

#include "creatures/virus/states/VirusState.h"

/// What every kind of virus does in its own event: it follows the animator's machine "VirusEvent" from cue to cue,
/// and may not walk until the last.
class VirusEventPerformance : public VirusState {
public:
    void Init() override;
    void OnActivate() override;
    void OnAnimationStateEnter() override;

    void angry() override {}
    void floorLost() override {}
    void laugh(float) override {}

protected:
    /// Its opening is over, and the players' turn begins.
    virtual void OnDisappear() = 0;
    /// The event is over.
    virtual void OnAppear();
    virtual void OnAppeared() = 0;

    bool bCanWalk = false;
    Vec3 dirBeforeEvent;
};
