#pragma once

#include "level/camera/CameraConfig.h"

class RailCamera;
class SpringJoint;

/// Films a level by following one target. It takes the rig over from the rail camera, and removes that.
class OffRailCameraConfig : public CameraConfig {
public:
    static void Describe(Fields<OffRailCameraConfig>& fields);

    void OnCreate() override;
    void OnFrame() override;

    /// None means the fallback target.
    void SetTarget(Ref<SceneObject> targetToSet) { target = targetToSet ? targetToSet : fallbackTarget; }
    void SetFallbackTarget(Ref<SceneObject> fallback) { fallbackTarget = fallback; }

    Ref<SceneObject> target;
    Ref<SceneObject> fallbackTarget;
    float distance;
    float angle = 30;  // degrees above the horizon
    float azimuth;
    float springValue = 3;

protected:
    OffRailCameraConfig(float defaultDistance, float defaultAzimuth)
        : distance(defaultDistance), azimuth(defaultAzimuth)
    {}

    /// Each frame of play, while there is a target.
    virtual void Follow() = 0;

    /// Where the camera ought to be.
    Ref<SceneObject> railCameraTransform;
    /// Where it is, trailing that on the spring.
    Ref<SceneObject> cameraParentTransform;

private:
    Ref<RailCamera> railCamera;
    Ref<SpringJoint> springJoint;
};
