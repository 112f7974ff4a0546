/*
 * Turns a body one step at a time towards a target rotation kept in toTransform. Rotate moves the
 * target and makes the body non-kinematic; OnFrame then steers by angular velocity until it is
 * slow enough, snaps to the target and makes the body kinematic again. OnBegin must run first, as
 * it aligns the target with the body.
 */
#include "traps/rotators/TrapBodyRotator.h"

#include "engine/physics/RigidBody.h"

namespace {

/// Radians a second. Slower than this, the step is as good as done.
constexpr float kRestSpeed = 0.1f;

}  // namespace

void TrapBodyRotator::Describe(Fields<TrapBodyRotator>& fields)
{
    fields.Add("body", &TrapBodyRotator::body);
    fields.Add("minAngleToRotateAgain", &TrapBodyRotator::minAngleToRotateAgain);
    fields.Add("maxAngularSpeed", &TrapBodyRotator::maxAngularSpeed);
    fields.Add("rotationSensibility", &TrapBodyRotator::rotationSensibility);
    fields.Add("angleStep", &TrapBodyRotator::angleStep);
    fields.Add("minStep", &TrapBodyRotator::minStep);
    fields.Add("maxStep", &TrapBodyRotator::maxStep);
    fields.Add("toTransform", &TrapBodyRotator::toTransform);
    fields.Add("axis", &TrapBodyRotator::axis);
}

void TrapBodyRotator::OnBegin()
{
    body->SetMaxAngularSpeed(maxAngularSpeed);
    toTransform->SetRotation(body->rotation());
    body->SetCenterOfMass(body->object().InverseTransformDirection(axis->position() - body->position()));
}

void TrapBodyRotator::Rotate(int direction)
{
    direction = std::clamp(direction, -1, 1);
    const int next = step + direction;
    const bool isInRange = (minStep == 0 && maxStep == 0) || (minStep <= next && next <= maxStep);
    if (!isInRange || Angle(body->rotation(), toTransform->rotation()) > minAngleToRotateAgain)
        return;

    step = next;
    stepDirection = direction;
    const Quat turn = Quat::AngleAxis(angleStep * static_cast<float>(direction), axis->right());
    // Turns the old target, not the body, so what is left of an unfinished step is not lost.
    toTransform->SetRotation((turn * toTransform->rotation()).normalized());
    isRotating = true;
    body->SetKinematic(false);
}

void TrapBodyRotator::OnFrame()
{
    if (!isRotating)
        return;
    // The cross product of two unit vectors has the sine of their angle as its length, so the turn
    // slows near the target. At a sensibility of 1, 30 degrees give 0.5 rad/s, and below about 6
    // degrees the rest is snapped.
    body->SetAngularVelocity(Cross(body->object().forward(), toTransform->forward()) * rotationSensibility);
    if (body->angularVelocity().length() >= kRestSpeed)
        return;
    isRotating = false;
    body->SetKinematic(true);
    body->object().SetRotation(toTransform->rotation());
}
