/*
 * Moves a camera towards another by freezing the starting view in a temporary camera and blending
 * from that to the target. InterpolateTo takes the snapshot and leaves the running of the move to
 * the base class, which gets at the start and the blending through the GetSrc and Lerp overrides.
 * Completing the move gives the snapshot up.
 */
#include "level/camera/CameraInterpolator.h"

#include "engine/render/Camera.h"
#include "foundation/interpolation/FovInterpolator.h"
#include "foundation/interpolation/PositionInterpolator.h"
#include "foundation/interpolation/RotationInterpolator.h"

void CameraInterpolator::CameraInterpolationParams::Describe(Fields<CameraInterpolationParams>& fields)
{
    fields.Add("_interpolationTime", &CameraInterpolationParams::_interpolationTime);
    fields.Add("_traslationCurve", &CameraInterpolationParams::_traslationCurve);
    fields.Add("_rotationCurve", &CameraInterpolationParams::_rotationCurve);
    fields.Add("_fovCurve", &CameraInterpolationParams::_fovCurve);
}

void CameraInterpolator::Describe(Fields<CameraInterpolator>& fields)
{
    fields.Add("_winInerpolationParams", &CameraInterpolator::_winInerpolationParams);
}

void CameraInterpolator::OnCreate()
{
    // The three helpers have to be on the same object as this component, since they are tuned
    // right below.
    _positionInterpolator = GetComponent<PositionInterpolator>();
    _rotationInterpolator = GetComponent<RotationInterpolator>();
    _fovInterpolator = GetComponent<FovInterpolator>();

    const auto tune = [this](auto& interpolator, const Curve& curve) {
        interpolator._interpolationTime = _winInerpolationParams._interpolationTime;
        interpolator._curve = curve;
    };
    // All four get the same duration, so the parts of the move end together. This component shares
    // the translation curve with the position, while rotation and field of view have their own.
    tune(*this, _winInerpolationParams._traslationCurve);
    tune(*_positionInterpolator, _winInerpolationParams._traslationCurve);
    tune(*_rotationInterpolator, _winInerpolationParams._rotationCurve);
    tune(*_fovInterpolator, _winInerpolationParams._fovCurve);
}

float CameraInterpolator::progress() const
{
    return _positionInterpolator->progress();
}

void CameraInterpolator::InterpolateTo(Ref<Camera> target)
{
    // Has to precede the base call, so that the move has a source from its first step.
    TakeSnapshot();
    Interpolator::InterpolateTo(target);
}

void CameraInterpolator::TakeSnapshot()
{
    // A move that starts before the last one was completed reuses the temporary camera and only
    // gives it the present view.
    if (!_cameraSrc) {
        const Ref<SceneObject> holder = SceneObject::Create("srcCamera (temp)");
        // Switched off before it gets its Camera, so that the temporary one does not become a
        // second active camera in the scene.
        holder->SetActive(false);
        _cameraSrc = holder->AddComponent<Camera>();
    }
    _cameraSrc->object().SetPose(position(), rotation());
    _cameraSrc->fieldOfView = GetComponent<Camera>()->fieldOfView;
}

void CameraInterpolator::CompleteCurrentInterpolation()
{
    // Let go of first, because a handler of the finished event may start another move.
    const Ref<Camera> snapshot = std::exchange(_cameraSrc, {});
    Interpolator::CompleteCurrentInterpolation();
    // There is no snapshot when completion is asked for without a move having begun.
    if (snapshot)
        Destroy(Ref<SceneObject>(snapshot->object()));
}

void CameraInterpolator::Lerp(Ref<Camera> camera1, Ref<Camera> camera2, float t)
{
    // If either end is missing, the step is skipped and the camera stays where it is.
    if (!camera1 || !camera2)
        return;
    _positionInterpolator->Lerp(camera1->position(), camera2->position(), t);
    _rotationInterpolator->Lerp(camera1->rotation(), camera2->rotation(), t);
    _fovInterpolator->Lerp(camera1->fieldOfView, camera2->fieldOfView, t);
}
