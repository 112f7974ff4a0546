/*
 * Holds the camera at a set distance behind its target along the view direction, while the rig's
 * pivot turns gradually to the wanted angle and azimuth. At the start the current angles are read
 * and the pivot is moved to the target. After that, each frame of play places the mark and then
 * turns the pivot by a step.
 */
#include "level/camera/target/TargetCameraConfig.h"

void TargetCameraConfig::Describe(Fields<TargetCameraConfig>& fields)
{
    fields.Inherit<OffRailCameraConfig>();
    fields.Add("heightOffset", &TargetCameraConfig::heightOffset);
    fields.Add("rotationLerpSpeed", &TargetCameraConfig::rotationLerpSpeed);
    fields.Add("cameraSetTransform", &TargetCameraConfig::cameraSetTransform);
}

void TargetCameraConfig::OnCreate()
{
    OffRailCameraConfig::OnCreate();
    if (!cameraSetTransform && railCameraTransform)
        cameraSetTransform = railCameraTransform->parent();
}

void TargetCameraConfig::OnBegin()
{
    if (!cameraSetTransform)
        return;
    GetCameraSetAngles();
    if (target)
        MoveCameraSet(target->position());
}

void TargetCameraConfig::GetCameraSetAngles()
{
    previousAngle = cameraSetTransform->eulerAngles().x;
    previousAzimuth = cameraSetTransform->eulerAngles().y;
}

void TargetCameraConfig::MoveCameraSet(Vec3 destination)
{
    // Moving a parent carries its children along, so both world positions are noted first and put
    // back afterwards.
    const Vec3 mark = railCameraTransform->position();
    const Vec3 camera = cameraParentTransform->position();
    cameraSetTransform->SetPosition(destination);
    railCameraTransform->SetPosition(mark);
    cameraParentTransform->SetPosition(camera);
}

void TargetCameraConfig::Follow()
{
    HandlePositionLerp();
    HandleRotationLerp();
}

void TargetCameraConfig::HandlePositionLerp()
{
    PlaceBehind(*railCameraTransform, *target);
}

void TargetCameraConfig::HandleRotationLerp()
{
    if (previousAngle == angle && previousAzimuth == azimuth)
        return;
    // Each frame covers a share of the gap that is left, so the turn slows toward its end. At
    // speed 0.25 a frame of 0.02 s gives 0.005, which takes an angle of 0 to 0.15 on its way to
    // 30.
    const float step = Time::delta() * rotationLerpSpeed;
    previousAngle = Lerp(previousAngle, angle, step);
    previousAzimuth = Lerp(previousAzimuth, azimuth, step);
    cameraSetTransform->SetEulerAngles({previousAngle, previousAzimuth, 0});
}

void TargetCameraConfig::MoveToFallbackTarget()
{
    PlaceBehind(*railCameraTransform, *fallbackTarget);
    PlaceBehind(*cameraParentTransform, *fallbackTarget);
}

void TargetCameraConfig::PlaceBehind(SceneObject& viewer, const SceneObject& seen) const
{
    // With distance 20, a viewer facing along z and a target at the origin, the viewer lands at
    // (0, heightOffset, -20). Its direction is left alone.
    viewer.SetPosition(seen.position() - viewer.forward() * distance + Vec3::Up() * heightOffset);
}
