#pragma once

#include "creatures/CharacterStates.h"

class Alert;
class Eating;
class Laughing;

/// A virus's state machine. It adds eating, anger, laughter, watching and the virus event, and is stunned where a
/// Zuplet would be dazed.
class VirusStates final : public CharacterStates {
public:
    static void Describe(Fields<VirusStates>& fields);

    void OnBegin() override;

    void doOuch() override;
    /// Adds to a stun that is still running.
    void doStunned(float freezeDuration) override;
    void doJump(Vec3 velocity) override;
    void doEatZuplet(Ref<ZupletPS4> zuplet, bool bKill) override;
    void doVirusEvent() override { setState(virusEvent); }
    void doAngry() override { setState(angry); }
    void doLaugh(float seconds) override;
    void stopLaugh() override;
    void doAlert(Ref<ZupletPS4> zuplet) override;

private:
    Ref<Eating> eating;
    Ref<CharacterState> angry, virusEvent;
    Ref<Laughing> laughing;
    Ref<Alert> alert;
};
