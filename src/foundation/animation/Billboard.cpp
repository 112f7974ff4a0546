/*
 * Turns the object against the camera's viewing direction, not towards its position, so where the
 * object stands makes no difference.
 */
#include "foundation/animation/Billboard.h"

#include "engine/render/Camera.h"

void Billboard::Describe(Fields<Billboard>& fields)
{
    fields.Add("_bForceUp", &Billboard::_bForceUp);
    fields.Add("_forcedCamera", &Billboard::_forcedCamera);
}

void Billboard::FaceCamera()
{
    const Ref<Camera> camera = _forcedCamera ? _forcedCamera : Camera::main();
    if (!camera)
        return;
    const Vec3 back = -camera->object().forward();
    // Without the vertical part, the object does not tilt with the camera.
    object().SetRotation(_bForceUp ? Quat::LookRotation(back.WithY(0))
                                   : Quat::LookRotation(back, camera->object().up()));
}
