/*
 * Turns a fan's blades by torque alone, so they gather speed and slow down by physics. The torque
 * grows with the tap rate.
 */
#include "traps/flow/FanBody.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"

void FanBody::Describe(Fields<FanBody>& fields)
{
    fields.Add("body", &FanBody::body);
    fields.Add("scale", &FanBody::scale);
    fields.Add("minAngularVelocity", &FanBody::minAngularVelocity);
    fields.Add("maxAngularVelocity", &FanBody::maxAngularVelocity);
}

void FanBody::OnBegin()
{
    SetVelocity(0);
    // Fans that stand side by side should not turn in step.
    minAngularVelocity += Random::Value();
    body->SetMaxAngularSpeed(maxAngularVelocity);
}

void FanBody::SetVelocity(float velocity)
{
    constexpr float kIdleDrive = 2;

    // With a `scale` of 1 and 3 taps a second, slow blades get a torque of 5 and faster ones 3.
    const float idle = body->angularVelocity().length() <= minAngularVelocity ? kIdleDrive : 0;
    body->AddTorque(-object().up() * (scale * (idle + velocity)));
}
