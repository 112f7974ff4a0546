// Volumes that change what a target camera follows, and how. A value of -1 keeps the camera's own.
#pragma once

#include "engine/scene/Component.h"

class RotatingTargetCameraConfig;
class TargetCameraConfig;

/// How its object likes to be filmed.
class TargetCameraTarget : public Component {
public:
    static void Describe(Fields<TargetCameraTarget>& fields);

    float distance = 25;
    float angle = 30;
    float azimuth = -135;
};

class TargetCameraTrigger final : public TargetCameraTarget {
public:
    enum class CameraTarget { Zuplet, Transform, None };

    static void Describe(Fields<TargetCameraTrigger>& fields);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void SetTarget(CameraTarget mode);
    void SetValues();

private:
    static inline Ref<TargetCameraConfig> targetCameraConfig;

    CameraTarget cameraTarget = CameraTarget::Zuplet;
    Ref<SceneObject> target;
    bool removeTarget = false;
    float heightOffset = 0;  // only for following a Zuplet
    float springValue = -1;
    float rotationLerpSpeed = -1;
};

class RotatingTargetCameraTrigger final : public Component {
public:
    static void Describe(Fields<RotatingTargetCameraTrigger>& fields);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    static inline Ref<RotatingTargetCameraConfig> targetCameraConfig;

    Ref<SceneObject> target;  // empty for a Zuplet
    bool removeTarget = false;
    float angle = -1;
    float azimuth = -1;
    float distance = -1;
    float springValue = -1;
};
