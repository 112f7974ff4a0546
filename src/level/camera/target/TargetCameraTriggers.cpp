/*
 * Volumes that, when a collider enters, pass a target and their given settings to a camera config
 * shared by the triggers of the same kind. TargetCameraTrigger chooses by mode between a Zuplet
 * found in the scene, a set object and the fallback target. A set object can bring its own
 * distance, angle and azimuth, so SetTarget must run before SetValues copies them to the camera.
 * RotatingTargetCameraTrigger uses a flag for the fallback, and otherwise prefers its set object
 * to a Zuplet.
 */
#include "level/camera/target/TargetCameraTriggers.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "engine/scene/Scenes.h"
#include "level/camera/target/RotatingTargetCameraConfig.h"
#include "level/camera/target/TargetCameraConfig.h"

namespace {

constexpr float kKeep = -1;

// Whatever is not above -1 counts as not given: 0 and -0.5 are copied, -1 and -90 are not.
void CopyIfGiven(float value, float& setting)
{
    if (value > kKeep)
        setting = value;
}

// Null if no Zuplet is found, which the config's SetTarget turns into its fallback target.
Ref<SceneObject> FirstZuplet()
{
    const Ref<ZupletPS4> zuplet = Scenes::Find<ZupletPS4>();
    return zuplet ? &zuplet->object() : nullptr;
}

}  // namespace

void TargetCameraTarget::Describe(Fields<TargetCameraTarget>& fields)
{
    fields.Add("distance", &TargetCameraTarget::distance);
    fields.Add("angle", &TargetCameraTarget::angle);
    fields.Add("azimuth", &TargetCameraTarget::azimuth);
}

void TargetCameraTrigger::Describe(Fields<TargetCameraTrigger>& fields)
{
    fields.Inherit<TargetCameraTarget>();
    fields.Add("cameraTarget", &TargetCameraTrigger::cameraTarget);
    fields.Add("target", &TargetCameraTrigger::target);
    fields.Add("removeTarget", &TargetCameraTrigger::removeTarget);
    fields.Add("heightOffset", &TargetCameraTrigger::heightOffset);
    fields.Add("springValue", &TargetCameraTrigger::springValue);
    fields.Add("rotationLerpSpeed", &TargetCameraTrigger::rotationLerpSpeed);
}

void TargetCameraTrigger::OnCreate()
{
    // The reference is static, so the first trigger to find a config spares the others the search.
    if (!targetCameraConfig)
        targetCameraConfig = Scenes::Find<TargetCameraConfig>(Search::All);
}

void TargetCameraTrigger::OnTriggerEnter(Collider&)
{
    SetTarget(cameraTarget);
    SetValues();
}

void TargetCameraTrigger::SetTarget(CameraTarget mode)
{
    if (mode != CameraTarget::Transform)
        return targetCameraConfig->SetTarget(mode == CameraTarget::Zuplet ? FirstZuplet() : nullptr);
    // Transform mode without an object keeps the camera's current target, though SetValues still
    // applies the settings afterwards.
    if (!target)
        return;
    targetCameraConfig->SetTarget(target);
    if (const auto preferred = target->GetComponent<TargetCameraTarget>()) {
        // These overwrite the trigger's own fields, so they also remain for later entries.
        distance = preferred->distance;
        angle = preferred->angle;
        azimuth = preferred->azimuth;
    }
}

void TargetCameraTrigger::SetValues()
{
    TargetCameraConfig& camera = *targetCameraConfig;
    // Written on each entry, unlike the settings below, so an offset left by a Zuplet volume is
    // cleared by a volume with another mode.
    camera.heightOffset = cameraTarget == CameraTarget::Zuplet ? heightOffset : 0;
    CopyIfGiven(distance, camera.distance);
    CopyIfGiven(angle, camera.angle);
    CopyIfGiven(springValue, camera.springValue);
    CopyIfGiven(rotationLerpSpeed, camera.rotationLerpSpeed);
    // This camera's azimuths are usually negative.
    if (azimuth != kKeep)
        camera.azimuth = azimuth;
}

void RotatingTargetCameraTrigger::Describe(Fields<RotatingTargetCameraTrigger>& fields)
{
    fields.Add("target", &RotatingTargetCameraTrigger::target);
    fields.Add("removeTarget", &RotatingTargetCameraTrigger::removeTarget);
    fields.Add("angle", &RotatingTargetCameraTrigger::angle);
    fields.Add("azimuth", &RotatingTargetCameraTrigger::azimuth);
    fields.Add("distance", &RotatingTargetCameraTrigger::distance);
    fields.Add("springValue", &RotatingTargetCameraTrigger::springValue);
}

void RotatingTargetCameraTrigger::OnCreate()
{
    if (!targetCameraConfig)
        targetCameraConfig = Scenes::Find<RotatingTargetCameraConfig>(Search::All);
}

void RotatingTargetCameraTrigger::OnTriggerEnter(Collider&)
{
    RotatingTargetCameraConfig& camera = *targetCameraConfig;
    // The flag wins over a set target. With neither, the camera gets the Zuplet that is found, or
    // the fallback if there is none.
    if (removeTarget)
        camera.RemoveTarget();
    else
        camera.SetTarget(target ? target : FirstZuplet());
    CopyIfGiven(angle, camera.angle);
    CopyIfGiven(azimuth, camera.azimuth);
    CopyIfGiven(distance, camera.distance);
    CopyIfGiven(springValue, camera.springValue);
}
