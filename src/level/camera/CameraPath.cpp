/*
 * Plays a level's opening as one timed glide to the final shot, then hands control to LevelCamera.
 * OnBegin starts the glide, whose finished event starts CoHandOver, and that waits a little before
 * reporting the end.
 */
#include "level/camera/CameraPath.h"

#include "engine/render/Camera.h"
#include "foundation/interpolation/PositionInterpolator.h"
#include "level/camera/LevelCamera.h"

void CameraPath::Describe(Fields<CameraPath>& fields)
{
    fields.Add("levelCamera", &CameraPath::levelCamera);
    fields.Add("_cameraTrans", &CameraPath::_cameraTrans);
    fields.Add("finalCameraShot", &CameraPath::finalCameraShot);
    fields.Add("time", &CameraPath::time);
}

void CameraPath::OnBegin()
{
    const Ref<PositionInterpolator> glide = _cameraTrans->AddComponent<PositionInterpolator>();
    glide->_interpolationTime = time;
    // Subscribed before the glide starts, so that even a very short one cannot finish unheard.
    glide->onInterpolationFinishedEvent.Subscribe(this, [this] { StartRoutine(CoHandOver()); });
    glide->InterpolateTo(finalCameraShot->position());
    // The shot only marks the end position, so its object can go once the glide has been given
    // that.
    Destroy(finalCameraShot->object());
    levelCamera->InitialCameraTravelingStart();
}

Routine CameraPath::CoHandOver()
{
    constexpr float kLinger = 2;  // seconds
    co_await Seconds(kLinger);
    levelCamera->InitialCameraTravelingDone();
    levelCamera->OnFinishCameraTraveling();
    // Comes last, because the routine belongs to this component.
    Destroy(this);
}
