/*
 * Routes the shared interpolation to the game's time scale, replacing the final step as well as
 * the blend.
 */
#pragma once

#include "foundation/interpolation/Interpolator.h"

/// Eases the game's speed towards a target.
class TimeScaleInterpolator final : public Interpolator<float> {
public:
    void InterpolateToTarget(float target) { InterpolateTo(target); }
    void CompleteCurrentInterpolation() override;

    float GetSrc() const override;
    void Lerp(float src, float dst, float lerp) override;
};
