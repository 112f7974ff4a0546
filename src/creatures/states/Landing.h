#pragma once

#include "creatures/CharacterState.h"

/// Getting up after a hard landing.
class Landing : public CharacterState {
public:
    void OnCreate() override;
    void OnActivate() override;
    void OnPhysicsStep() override;
    void OnAnimationStateExit() override;

    void walk() override;
    void gameFinished(bool win) override;

private:
    /// The body of the turntable underfoot, if it landed on one.
    Ref<RigidBody> turntable() const;

    Quat initialRotation;  // from the turntable's facing to the creature's
    float sign = 1;        // -1 when it faces against the turntable
};
