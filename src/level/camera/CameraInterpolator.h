#pragma once

#include "foundation/interpolation/Interpolator.h"

class Camera;
class FovInterpolator;
class PositionInterpolator;
class RotationInterpolator;

/// Takes the camera on its object to the pose and field of view of another, which may move meanwhile. It blends with
/// the position, rotation and field-of-view interpolators beside it.
class CameraInterpolator final : public Interpolator<Ref<Camera>> {
public:
    struct CameraInterpolationParams {
        static void Describe(Fields<CameraInterpolationParams>& fields);

        float _interpolationTime = 3;  // seconds
        Curve _traslationCurve = HAnimationCurve::Linear01();
        Curve _rotationCurve = HAnimationCurve::Linear01();
        Curve _fovCurve = HAnimationCurve::Linear01();
    };

    static void Describe(Fields<CameraInterpolator>& fields);

    void OnCreate() override;

    /// That of the position interpolator, which this never starts.
    float progress() const;
    void InterpolateTo(Ref<Camera> target) override;
    void CompleteCurrentInterpolation() override;
    Ref<Camera> GetSrc() const override { return _cameraSrc; }
    void Lerp(Ref<Camera> camera1, Ref<Camera> camera2, float t) override;

private:
    void TakeSnapshot();

    CameraInterpolationParams _winInerpolationParams;
    Ref<RotationInterpolator> _rotationInterpolator;
    Ref<PositionInterpolator> _positionInterpolator;
    Ref<FovInterpolator> _fovInterpolator;
    /// The camera as it stood when the move began.
    Ref<Camera> _cameraSrc;
};
