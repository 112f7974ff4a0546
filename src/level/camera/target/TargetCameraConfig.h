#pragma once

#include "level/camera/target/OffRailCameraConfig.h"

/// Keeps the camera at a set distance from its target, and swings the rig round to a chosen elevation and azimuth.
class TargetCameraConfig final : public OffRailCameraConfig {
public:
    static void Describe(Fields<TargetCameraConfig>& fields);

    TargetCameraConfig() : OffRailCameraConfig(20, -125) {}

    void OnCreate() override;
    void OnBegin() override;

    /// Cuts to it, with no lag.
    void MoveToFallbackTarget();

    float heightOffset = 0;
    float rotationLerpSpeed = 0.25f;

private:
    void Follow() override;
    void GetCameraSetAngles();
    /// Moves the rig's pivot, and leaves the camera where it is.
    void MoveCameraSet(Vec3 destination);
    void HandlePositionLerp();
    void HandleRotationLerp();
    void PlaceBehind(SceneObject& viewer, const SceneObject& seen) const;

    Ref<SceneObject> cameraSetTransform;
    float previousAngle = 0;
    float previousAzimuth = 0;
};
