/*
 * Declares a timed daze that ignores jumps, anger, laughter and alerts, and a Zuplet's variant
 * that adds nothing to it.
 */
#pragma once

#include "creatures/CharacterState.h"

/// Dazed for a while, after somebody landed on its head.
class Ouching : public CharacterState {
public:
    static void Describe(Fields<Ouching>& fields);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnAnimationStateExit() override;

    void jump(Vec3) override {}
    void jumpTo(Vec3, float) override {}
    void angry() override {}
    void laugh(float) override {}
    void alert(Ref<ZupletPS4>) override {}

    // Copied into the timer on each entry, so a change takes effect from the next daze.
    float stunDuration = 6.2f;  // seconds

private:
    float ouchTimer = 0;
    bool wasOnGameFinished = false;
};

class ZupletOuching final : public Ouching {};
