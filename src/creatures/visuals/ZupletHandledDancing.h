#pragma once

#include "creatures/generation/ProceduralBase.h"

class AccelerometerCalculator;
class AnimatorControllerWrapper;
struct MsgEvtAccelGyroChanged;

/// The dancer of the win stage, which leans the way its player tilts the phone.
class ZupletHandledDancing final : public ProceduralBase {
public:
    static void Describe(Fields<ZupletHandledDancing>& fields);

    void OnBegin() override;
    void OnFrame() override;

    void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& message);

    /// Raised every frame once the phone has been still for a moment.
    Event<ZupletHandledDancing&> onRecoveringPositionEvent;

private:
    void StartDancing();
    void Lean(Vec3 up);
    void Recover();

    Ref<AnimatorControllerWrapper> animatorControllerWrapper;
    Ref<AccelerometerCalculator> accelerometerCalculator;
    Ref<SceneObject> animatedSpine;
    Ref<SceneObject> fakeSpine;
    float timeRecover = 1;  // seconds to straighten up
    float maxAngle = 45;

    bool animating = false;
    Vec3 lastAcceleration = Vec3::Up();  // where the spine should point
    double lastAccelerationTime = 0;
    float timeWithoutTouching = 0;
    float timeRecovering = 0;
};

/// Marks the bone that follows the dancer's leaning spine.
class FakeSpine final : public Component {
public:
    static void Describe(Fields<FakeSpine>& fields);

private:
    Ref<SceneObject> referenceBone;
};
