#pragma once

#include "traps/Trap.h"

#include <deque>

class BoxCollider;
class FanAudio;
class FanBody;
class SideBody;
class ZupletTriggerBox;

/// A column of rising air: the faster the taps come, the higher it carries the Zuplets in it.
class TrapFan final : public Trap {
public:
    static void Describe(Fields<TrapFan>& fields);

    void OnBegin() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void OnTapChanged(const MsgEvtTapChanged& data) override;
    using Trap::LaunchInputEffect;
    void LaunchInputEffect() override { LaunchInputEffect(0, false); }
    /// Kicks a creature off the floor, if the fan is being tapped.
    void OnCharacterEnter(Character& character);

    /// Taps a second.
    float tapRate() const { return tapFrequency; }

private:
    void FitColumnUnderCeiling();
    void Blow(Character& zuplet, bool isLowest) const;
    Vec3 SidewaysForce(Character& zuplet, bool isLowest) const;

    Ref<SceneObject> lowerBound;  // on the axis and below the floor; the lift weakens with the height above it
    Ref<BoxCollider> boxCollider;
    Ref<ZupletTriggerBox> zupletTriggerBox;
    std::vector<Ref<Character>> blown;  // kept from one step to the next
    Ref<FanBody> fanBody;
    Ref<FanAudio> fanAudio;
    std::vector<Ref<SideBody>> sideBodies;
    LayerMask rayDetectionMask;    // what cuts the column short
    float savingTimeRange = 0.5f;  // real seconds for which a tap counts
    float K = 1;                   // a Zuplet hovers K * taps a second / 9.81 above the lower bound
    float firstVelocity = 1;
    float virusFrontVelocity = 3;
    float centripetalForce = 1;
    float centrifugalForce = 7;
    float characterDrag = 1;

    float maxHeight = 20;
    float tapFrequency = 0;
    std::deque<double> taps;  // real times, oldest first
};
