/*
 * Registers the fields of a grid shading and makes altered copies of one. Clone copies the whole
 * struct first and then edits only the curves of the copy, so the source stays as it was and the
 * other settings carry over.
 */
#include "foundation/effects/GridShadingConfig.h"

void GridShadingConfig::Describe(Fields<GridShadingConfig>& fields)
{
    fields.Add("loopTime", &GridShadingConfig::loopTime);
    fields.Add("resetMaterials", &GridShadingConfig::resetMaterials);
    fields.Add("useDynamicColor", &GridShadingConfig::useDynamicColor);
    fields.Add("particlesEffectLauncher", &GridShadingConfig::particlesEffectLauncher);
    fields.Add("gridCurve", &GridShadingConfig::gridCurve);
    fields.Add("alphaCurve", &GridShadingConfig::alphaCurve);
    fields.Add("colorCurve", &GridShadingConfig::colorCurve);
    fields.Add("doubleShading", &GridShadingConfig::doubleShading);
    fields.Add("initialPosition", &GridShadingConfig::initialPosition);
    fields.Add("gridCurve_b", &GridShadingConfig::gridCurve_b);
    fields.Add("alphaCurve_b", &GridShadingConfig::alphaCurve_b);
    fields.Add("colorCurve_b", &GridShadingConfig::colorCurve_b);
}

GridShadingConfig GridShadingConfig::Clone(bool alsoCurves) const
{
    GridShadingConfig copy = *this;
    // A curve left out of this list would keep its keys and tangents in every copy.
    for (Curve* curve : {&copy.gridCurve, &copy.alphaCurve, &copy.colorCurve, &copy.gridCurve_b, &copy.alphaCurve_b,
                         &copy.colorCurve_b}) {
        if (!alsoCurves)
            curve->keys.clear();
        // After a clear there are no keys left, so this loop does nothing.
        for (Curve::Key& key : curve->keys)
            key.inTangent = key.outTangent = 0;
    }
    return copy;
}
