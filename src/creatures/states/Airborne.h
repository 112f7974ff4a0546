#pragma once

#include "creatures/CharacterState.h"

class FrictionMaterial;
class ZupletTrail;

/// What jumping and falling share: no friction against walls, a trail, and no time for feelings.
class Airborne : public CharacterState {
public:
    static void Describe(Fields<Airborne>& fields);

    void Init() override;

    void ouch() override {}
    void angry() override {}
    void laugh(float) override {}
    void stopLaugh() override {}
    /// A Zuplet lands first.
    void gameFinished(bool win) override;

protected:
    void TakeOff();
    void FadeTrailOut();

    Ref<Collider> _collider;

private:
    std::shared_ptr<FrictionMaterial> _fallingZupletMaterial;
    Ref<ZupletTrail> trail;
};
