#pragma once

#include "creatures/CharacterState.h"

class FrictionMaterial;
class ZupletTrail;

/// What jumping and falling share: no friction against walls, a trail, and no time for feelings.
class Airborne : public CharacterState {
public:
    static void Describe(Fields<Airborne>& fields);

    void OnCreate() override;

    void ouch() override {}
    void angry() override {}
    void laugh(float) override {}
    void stopLaugh() override {}
    void enterTeleport(Vec3 pos, Quat rot, float timeTeleport, Ref<SplinePath> spline) override;
    /// A Zuplet lands first.
    void gameFinished(bool win) override;

protected:
    void TakeOff();
    void TouchDown();
    void FadeTrailOut();

private:
    std::shared_ptr<FrictionMaterial> _fallingZupletMaterial;
    std::shared_ptr<FrictionMaterial> _walkingZupletMaterial;
    Ref<Collider> _collider;
    Ref<ZupletTrail> trail;
};
