#pragma once

#include "foundation/interpolation/Interpolator.h"

/// Turns its object to a rotation in the world.
class RotationInterpolator final : public Interpolator<Quat> {
public:
    /// Turns about the vertical axis to face a horizontal direction. Zero is ignored.
    void InterpolateToDir(Vec3 dir);

    Quat GetSrc() const override { return rotation(); }
    void Lerp(Quat src, Quat dst, float lerp) override;
};
