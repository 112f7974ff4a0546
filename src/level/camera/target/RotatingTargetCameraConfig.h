#pragma once

#include "level/camera/target/OffRailCameraConfig.h"

class ZupletPS4;

/// Keeps the camera on an orbit that turns with its target, which is the Zuplet that came out last.
class RotatingTargetCameraConfig final : public OffRailCameraConfig {
public:
    static void Describe(Fields<RotatingTargetCameraConfig>& fields);

    RotatingTargetCameraConfig() : OffRailCameraConfig(15, 30) {}

    void OnCreate() override;
    void OnBegin() override;

    void RemoveTarget() { target = fallbackTarget; }

private:
    void Follow() override;
    void OnZupletSpawned(ZupletPS4& zuplet);
    void OnZupletDead() { RemoveTarget(); }

    /// The orbit's pivot. Its first child marks the camera's place.
    Ref<SceneObject> cameraTargetObject;
    Vec3 cameraPosition;
    Vec3 initialPoint;
};
