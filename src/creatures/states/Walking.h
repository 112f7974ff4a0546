/*
 * Declares the walking state, which also owns the switching of the dust.
 */
#pragma once

#include "creatures/CharacterState.h"

class ParticleEmitter;

/// Following the waypoint network.
class Walking : public CharacterState {
public:
    static void Describe(Fields<Walking>& fields);

    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnPhysicsStep() override;

    void idle() override;
    void gameFinished(bool win) override;

private:
    void RaiseDust(bool moving);

    // May be left unset, and then walking raises no dust.
    Ref<ParticleEmitter> walkEmitter;
    // The value last given to RaiseDust, which makes repeated calls harmless.
    bool wasWalking = false;
};
