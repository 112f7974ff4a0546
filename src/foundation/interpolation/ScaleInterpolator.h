/*
 * Supplies local scale to the shared interpolation, which calls these overrides from its frame
 * update.
 */
#pragma once

#include "foundation/interpolation/Interpolator.h"

/// Grows or shrinks its object.
class ScaleInterpolator final : public Interpolator<Vec3> {
public:
    void InterpolateToTargetScale(Vec3 localScale) { InterpolateTo(localScale); }
    // Also reached from UpdateDelta when time runs out.
    void CompleteCurrentInterpolation() override;

    Vec3 GetSrc() const override { return object().localScale(); }
    void Lerp(Vec3 src, Vec3 dst, float lerp) override;
};
