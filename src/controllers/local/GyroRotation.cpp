/*
 * Switches the gyroscope on at the start, then sets the object's angles from the device attitude
 * in each frame.
 */
#include "controllers/local/GyroRotation.h"

#include "engine/input/Input.h"
#include "foundation/helpers/HGeometry.h"

void GyroRotation::Describe(Fields<GyroRotation>& fields)
{
    fields.Add("_applyX", &GyroRotation::_applyX);
    fields.Add("_applyY", &GyroRotation::_applyY);
    fields.Add("_applyZ", &GyroRotation::_applyZ);
    fields.Add("_sensibility", &GyroRotation::_sensibility);
}

void GyroRotation::OnBegin()
{
    Input::SetGyroscopeEnabled(true);
}

void GyroRotation::OnFrame()
{
    const Quat attitude = HQuaternion::GyroToEngine(Input::attitude());
    // Scaling the rotation before splitting it into angles makes _sensibility act on the whole
    // turn. Axes switched off keep the object's current angle.
    const Vec3 wanted = Lerp(Quat::Identity(), attitude, _sensibility).euler();
    const Vec3 current = object().eulerAngles();
    object().SetEulerAngles(
        {_applyX ? wanted.x : current.x, _applyY ? wanted.y : current.y, _applyZ ? wanted.z : current.z});
}
