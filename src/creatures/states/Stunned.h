#pragma once

#include "creatures/CharacterState.h"

/// Frozen until `timeStunned` runs out and the animator has left its "Stunned" machine.
class Stunned : public CharacterState {
public:
    static void Describe(Fields<Stunned>& fields);

    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnAnimationStateExit() override;

    void walk() override;
    void ouch() override {}
    void jump(Vec3) override {}
    void jumpTo(Vec3, float) override {}
    void angry() override {}
    void laugh(float) override {}
    void stopLaugh() override {}
    void alert(Ref<ZupletPS4>) override {}

    float timeStunned = 5;  // seconds left; whoever stuns the creature sets it

protected:
    /// The animator also leaves "Stunned" to play a death, an ending or a fresh stun, and then this is false.
    bool isRecovering() const;
};
