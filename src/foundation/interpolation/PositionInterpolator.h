#pragma once

#include "foundation/interpolation/Interpolator.h"

/// Moves its object in a straight line.
class PositionInterpolator final : public Interpolator<Vec3> {
public:
    static void Describe(Fields<PositionInterpolator>& fields);

    /// To a point of the world.
    void InterpolateTo(Vec3 targetPos) override { InterpolateTo(targetPos, false); }
    void InterpolateTo(Vec3 targetPos, bool local);

    Vec3 GetSrc() const override;
    void Lerp(Vec3 src, Vec3 dst, float lerp) override;

private:
    bool _local = false;
};
