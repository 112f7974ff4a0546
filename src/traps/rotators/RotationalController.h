#pragma once

#include "engine/scene/Component.h"

class AccelerometerCalculator;
class RotationalControllerVisualFeedback;
class Trap;
class TrapBodyRotator;
struct MsgEvtAccelGyroChanged;

/// Turns a phone's tilt into single steps: one each time it leans past an angle, after having been nearly upright.
class RotationalController final : public Component {
public:
    static void Describe(Fields<RotationalController>& fields);

    void OnCreate() override;
    void OnFrame() override;

    /// The tilt is measured about `axis`, from `reference`. Positive is left.
    void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data, Vec3 axis, Vec3 reference);

    Ref<TrapBodyRotator> trapBodyRotator;

private:
    float switchAngle() const { return portrait ? portraitSwitchAngle : landscapeSwitchAngle; }
    float angleZone() const { return portrait ? portraitAngleZone : landscapeAngleZone; }
    float recoverAngle() const { return portrait ? angleToRecoverPortrait : angleToRecoverLandscape; }
    bool& canDoIt(int side) { return side > 0 ? canDoItL : canDoItR; }
    void Step(int direction);

    Ref<AccelerometerCalculator> accelerometerCalculator;
    // Degrees. Right after a step the switch angle is smaller by the zone.
    float portraitSwitchAngle = 35, portraitAngleZone = 10, angleToRecoverPortrait = 25;
    float landscapeSwitchAngle = 40, landscapeAngleZone = 10, angleToRecoverLandscape = 30;
    float minMagnitude = 0.1f;
    Ref<Trap> trap;
    Ref<SceneObject> visualFeedbackTemplate, visualFeedbackTrans;
    bool bShowVisualFeedback = false;

    Ref<RotationalControllerVisualFeedback> visualFeedback;
    int lastDirection = 0;
    float angle = 0;
    bool portrait = false;
    bool canDoItL = false, canDoItR = false;
};
