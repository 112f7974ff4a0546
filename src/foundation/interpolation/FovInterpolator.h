#pragma once

#include "foundation/interpolation/Interpolator.h"

/// Zooms the camera on its object.
class FovInterpolator final : public Interpolator<float> {
public:
    float GetSrc() const override;
    void Lerp(float src, float dst, float lerp) override;
};
