#pragma once

#include "engine/scene/SceneObject.h"

/// One way for a creature to dissolve into the grid or come out of it. The curves run over a progress of 0 to 1.
struct GridShadingConfig {
    static void Describe(Fields<GridShadingConfig>& fields);

    /// The copy's curves are empty, or with `alsoCurves` have the same keys without their tangents.
    GridShadingConfig Clone(bool alsoCurves) const;

    float loopTime = 0.5f;         // seconds
    bool resetMaterials = false;   // the creature looks itself again at the end
    bool useDynamicColor = false;  // blends towards each material's own colour
    Ref<SceneObject> particlesEffectLauncher;
    Curve gridCurve;
    Curve alphaCurve;
    Curve colorCurve;

    // Double shading draws the creature a second time, at `initialPosition` and along curves of its own.
    bool doubleShading = false;
    Vec4 initialPosition;
    Curve gridCurve_b;
    Curve alphaCurve_b;
    Curve colorCurve_b;
};
