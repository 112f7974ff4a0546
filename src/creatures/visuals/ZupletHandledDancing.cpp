/*
 * Makes the dancer's spine follow the phone. Messages only record a target direction and its time;
 * OnFrame limits that target and leans the spine towards it, once the "Thanks" state has ended.
 * After half a second without a message, Recover draws the target itself back to upright, and the
 * same lean carries the spine along.
 */
#include "creatures/visuals/ZupletHandledDancing.h"

#include "controllers/local/AccelerometerCalculator.h"
#include "controllers/protocol/InputMessages.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

namespace {

constexpr float kStillnessBeforeRecovery = 0.5f;
constexpr float kFollowTime = 0.08f;  // seconds to catch up with a message

}  // namespace

void ZupletHandledDancing::Describe(Fields<ZupletHandledDancing>& fields)
{
    fields.Inherit<ProceduralBase>();
    fields.Add("animatorControllerWrapper", &ZupletHandledDancing::animatorControllerWrapper);
    fields.Add("accelerometerCalculator", &ZupletHandledDancing::accelerometerCalculator);
    fields.Add("animatedSpine", &ZupletHandledDancing::animatedSpine);
    fields.Add("fakeSpine", &ZupletHandledDancing::fakeSpine);
    fields.Add("timeRecover", &ZupletHandledDancing::timeRecover);
    fields.Add("maxAngle", &ZupletHandledDancing::maxAngle);
}

void ZupletHandledDancing::OnBegin()
{
    animatorControllerWrapper->SubscribeBehaviourEvent("Thanks", BehaviourEvent::StateExit,
                                                       {this, &ZupletHandledDancing::StartDancing});
}

void ZupletHandledDancing::StartDancing()
{
    // The spine straightens under the rest of the body, which keeps its pose.
    const Vec3 bodyPosition = fakeSpine->position();
    const Quat bodyRotation = fakeSpine->rotation();
    Lean(Vec3::Up());
    // Undoes what the lean did to this bone, so it must follow it.
    fakeSpine->SetPose(bodyPosition, bodyRotation);
    animating = true;
}

void ZupletHandledDancing::OnAccelerometerMoved(const MsgEvtAccelGyroChanged& message)
{
    const Vec3 tilt = accelerometerCalculator->Position(message);
    // The height is made positive, so a phone held upside down does not point the spine at the
    // floor: a tilt of (0.2, -0.9, 0.3) becomes (0.2, 0.9, -0.3).
    lastAcceleration = {tilt.x, std::abs(tilt.y), -tilt.z};
    lastAccelerationTime = Time::now();
    // Any message restarts both timers, so recovery begins only after an unbroken pause.
    timeWithoutTouching = 0;
    timeRecovering = 0;
}

void ZupletHandledDancing::OnFrame()
{
    if (!animating)
        return;
    // With a maxAngle of 45, a target 90 degrees off is taken half of the way from upright, which
    // is 45 degrees.
    if (const float angle = Angle(lastAcceleration, Vec3::Up()); angle > maxAngle)
        lastAcceleration = Slerp(Vec3::Up(), lastAcceleration.normalized(), maxAngle / angle);
    // The share grows with the age of the message: 0.5 after 0.04 seconds and 1 after 0.08.
    Lean(Lerp(animatedSpine->up(), lastAcceleration, float(Time::now() - lastAccelerationTime) / kFollowTime));

    timeWithoutTouching = std::min(timeWithoutTouching + Time::delta(), kStillnessBeforeRecovery);
    if (timeWithoutTouching >= kStillnessBeforeRecovery)
        Recover();
}

void ZupletHandledDancing::Lean(Vec3 up)
{
    // Opposite directions can blend to a zero vector, which has no direction to normalize.
    up = up.isZero() ? Vec3::Up() : up.normalized();
    // The parent's forward is flattened onto the plane across the new up, so the spine tips over
    // without turning away from the body's heading.
    animatedSpine->SetRotation(Quat::LookRotation(ProjectOnPlane(animatedSpine->parent()->forward(), up), up));
}

void ZupletHandledDancing::Recover()
{
    timeRecovering = std::min(timeRecovering + Time::delta(), timeRecover);
    // A timeRecover of zero straightens the target at once and avoids dividing by zero.
    lastAcceleration = Lerp(lastAcceleration, Vec3::Up(), timeRecover > 0 ? timeRecovering / timeRecover : 1);
    onRecoveringPositionEvent(*this);
}

void FakeSpine::Describe(Fields<FakeSpine>& fields)
{
    fields.Add("referenceBone", &FakeSpine::referenceBone);
}
