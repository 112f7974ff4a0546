#pragma once

#include "engine/scene/Component.h"

class SplinePath;

/// Lays the flight path of a teleport power-up, in the first frame after `Execute` is set.
class PowerUpTeleportSplineGenerator final : public Component {
public:
    static void Describe(Fields<PowerUpTeleportSplineGenerator>& fields);

    void OnFrame() override;

    bool Execute = false;

private:
    void Rebuild();
    Ref<SceneObject> CreatePoint(int index) const;

    int numPointsToGenerateSpline = 5;
    // How far the path bows along the power-up's up and right axes: a curve over 0 to 1, times a length.
    Curve curveUp, curveRight;
    float curveUpL = 10;
    float curveRightL = 10;
    Ref<SplinePath> splinePath;
    Ref<SceneObject> powerUpTransform, teleportTransform;
};
