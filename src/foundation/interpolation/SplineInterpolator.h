#pragma once

#include "engine/scene/Component.h"
#include "foundation/helpers/HAnimationCurve.h"

class SplinePath;

/// Moves its object along a path in a fixed scaled time. Turning it is up to its owner.
class SplineInterpolator final : public Component {
public:
    static void Describe(Fields<SplineInterpolator>& fields);

    void InterpolateOnSpline(Ref<SplinePath> path);
    bool interpolating() const { return isTravelling; }
    /// The fraction of the path that has been reached; not clamped.
    float GetNormalizedPositionAtCurve() const;
    void CompleteCurrentInterpolation();
    void CancelInterpolation() { isTravelling = false; }

    void OnFrame() override;

    float _interpolationTime = 0.5f;  // seconds
    Curve _curve = HAnimationCurve::Linear01();
    float backOffset = 0;  // how far it stays behind the path, along its own forward axis
    Event<> onInterpolationFinishedEvent;

private:
    void PlaceAt(float fraction);

    Ref<SplinePath> spline;
    float timer = 0;
    bool isTravelling = false;
};
