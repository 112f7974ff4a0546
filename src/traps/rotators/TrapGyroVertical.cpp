/*
 * Passes tilt readings on to a RotationalController, while the O and P keys step its
 * TrapBodyRotator directly, without the tilt angles or arming.
 */
#include "traps/rotators/TrapGyroVertical.h"

#include "engine/input/Input.h"
#include "traps/rotators/RotationalController.h"
#include "traps/rotators/TrapBodyRotator.h"

void TrapGyroVertical::Describe(Fields<TrapGyroVertical>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("rotationalController", &TrapGyroVertical::rotationalController);
}

void TrapGyroVertical::OnPhysicsStep()
{
    // Called on every physics step while held; Rotate refuses until the last turn is nearly done,
    // so the platform goes step by step.
    if (Input::KeyHeld(KeyCode::O))
        rotationalController->trapBodyRotator->Rotate(1);
    if (Input::KeyHeld(KeyCode::P))
        rotationalController->trapBodyRotator->Rotate(-1);
}

void TrapGyroVertical::OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data)
{
    // People hold a phone leaning back by about 45 degrees.
    rotationalController->OnAccelerometerMoved(data, (Vec3::Up() - Vec3::Forward()).normalized(),
                                               -Vec3::Forward() - Vec3::Up());
}
