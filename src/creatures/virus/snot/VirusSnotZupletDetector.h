#pragma once

#include "engine/scene/Component.h"

class VirusSnot;
class ZupletPS4;

/// One of the snot virus's two sight volumes. It reports the Zuplets inside that no wall hides.
class VirusSnotZupletDetector final : public Component {
public:
    static void Describe(Fields<VirusSnotZupletDetector>& fields);

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// In every physics step.
    Event<ZupletPS4&> onZupletDetectedEvent;
    /// Empty when what has left is no Zuplet.
    Event<Ref<ZupletPS4>> onZupletOutOfSightEvent;

private:
    Ref<VirusSnot> virusSnot;
    // The ends of the line of sight, from the feet of the two.
    Vec3 lineSightOrig{0, 0.2f, 0};
    Vec3 lineSightTargetOffset{0, 0.2f, 0};
    LayerMask obstacleLayerMask;
};
