#pragma once

#include "creatures/CharacterState.h"

/// The base of the states that nothing may interrupt: it ignores every event that would change the state.
class ClosedState : public CharacterState {
public:
    void ouch() override {}
    void dance() override {}
    void stunt(float) override {}
    void stopStunt() override {}
    void jump(Vec3) override {}
    void jumpTo(Vec3, float) override {}
    void floorLost() override {}
    void enterTeleport(Vec3, Quat, float, Ref<SplinePath>) override {}
    void die(const DyingConfig&) override {}
    void eat(Ref<ZupletPS4>, bool) override {}
    void startVirusEvent() override {}
    void angry() override {}
    void laugh(float) override {}
    void stopLaugh() override {}
    void alert(Ref<ZupletPS4>) override {}
};
