#pragma once

#include "creatures/virus/states/VirusState.h"

/// The snot virus has seen a Zuplet that is still out of range.
class Alert final : public VirusState {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    void idle() override;
    void alert(Ref<ZupletPS4>) override {}

    Ref<ZupletPS4> zupletDetected;

private:
    Event<Ref<ZupletPS4>>& outOfSightEvent() const;
    void OnZupletOutOfSight();
};
