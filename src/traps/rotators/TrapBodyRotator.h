#pragma once

#include "engine/scene/Component.h"

class RigidBody;

/// Turns a body in fixed steps about an axis. The body's forward must not lie along that axis.
class TrapBodyRotator final : public Component {
public:
    static void Describe(Fields<TrapBodyRotator>& fields);

    void OnBegin() override;
    void OnFrame() override;

    /// One step, by the sign of `direction`. It is refused beyond the range, and while the last one is far from done.
    void Rotate(int direction);

    bool rotating() const { return isRotating; }
    int currentStep() const { return step; }
    /// Of the last step that was taken; 0 before any.
    int lastDirection() const { return stepDirection; }

private:
    Ref<RigidBody> body;
    float minAngleToRotateAgain = 10;  // degrees
    float maxAngularSpeed = 10;        // radians a second
    float rotationSensibility = 1;     // the speed, in radians a second, while a quarter turn remains
    float angleStep = 30;              // degrees
    int minStep = 0, maxStep = 0;      // both 0: no limit
    Ref<SceneObject> toTransform;      // holds the rotation to reach
    Ref<SceneObject> axis;             // the pivot; the body turns about its right

    int step = 0;
    int stepDirection = 0;
    bool isRotating = false;
};
