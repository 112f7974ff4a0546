/*
 * Turns a continuous tilt into single steps of a TrapBodyRotator. Each reading yields an angle,
 * which must pass the switch angle on an armed side to cause a step. A step disarms both sides,
 * and a reading within the recover angle arms the side it leans to. OnFrame passes the same state
 * to the dial, if one was created and is to be shown.
 */
#include "traps/rotators/RotationalController.h"

#include "controllers/local/AccelerometerCalculator.h"
#include "foundation/MainSystem.h"
#include "foundation/effects/EffectsManager.h"
#include "traps/Trap.h"
#include "traps/rotators/RotationalControllerVisualFeedback.h"
#include "traps/rotators/TrapBodyRotator.h"

void RotationalController::Describe(Fields<RotationalController>& fields)
{
    fields.Add("trapBodyRotator", &RotationalController::trapBodyRotator);
    fields.Add("accelerometerCalculator", &RotationalController::accelerometerCalculator);
    fields.Add("portraitSwitchAngle", &RotationalController::portraitSwitchAngle);
    fields.Add("portraitAngleZone", &RotationalController::portraitAngleZone);
    fields.Add("landscapeSwitchAngle", &RotationalController::landscapeSwitchAngle);
    fields.Add("landscapeAngleZone", &RotationalController::landscapeAngleZone);
    fields.Add("minMagnitude", &RotationalController::minMagnitude);
    fields.Add("angleToRecoverLandscape", &RotationalController::angleToRecoverLandscape);
    fields.Add("angleToRecoverPortrait", &RotationalController::angleToRecoverPortrait);
    fields.Add("trap", &RotationalController::trap);
    fields.Add("visualFeedbackTemplate", &RotationalController::visualFeedbackTemplate);
    fields.Add("visualFeedbackTrans", &RotationalController::visualFeedbackTrans);
    fields.Add("bShowVisualFeedback", &RotationalController::bShowVisualFeedback);
}

void RotationalController::OnCreate()
{
    if (!visualFeedbackTemplate || !visualFeedbackTrans)
        return;
    visualFeedback =
        Instantiate(visualFeedbackTemplate, visualFeedbackTrans)->GetComponent<RotationalControllerVisualFeedback>();
    visualFeedback->object().SetActive(bShowVisualFeedback);
}

void RotationalController::OnFrame()
{
    if (bShowVisualFeedback && visualFeedback) {
        visualFeedback->Show({.angle = angle,
                              .switchAngle = switchAngle(),
                              .recoverAngle = recoverAngle(),
                              .isLeftArmed = canDoItL && lastDirection <= 0,
                              .isRightArmed = canDoItR && lastDirection >= 0});
    }
}

void RotationalController::OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data, Vec3 axis, Vec3 reference)
{
    const Vec3 down = ProjectOnPlane(accelerometerCalculator->Position(data), axis);
    // Too short a projection has no reliable direction, so the reading is dropped and the angle,
    // arming and last direction stay as they were.
    if (!std::isfinite(down.length()) || down.length() < minMagnitude)
        return;
    angle = SignedAngle(reference, down, axis);
    portrait = data.portrait;

    const int side = angle >= 0 ? 1 : -1;
    const bool isTilted = std::abs(angle) > switchAngle() - (lastDirection != 0 ? angleZone() : 0);
    const int direction = isTilted && canDoIt(side) ? side : 0;
    // Steps only when the direction changes to a side. With the default angles a held tilt finds
    // its side disarmed, so the direction falls back to 0 and nothing repeats.
    if (std::exchange(lastDirection, direction) != direction && direction != 0)
        Step(direction);

    // With the portrait defaults, 20 degrees arms left, 36 steps and disarms, 50 does nothing, and
    // 24 arms left again. A swing straight from 36 to -40 does nothing either: right first needs a
    // reading from -25 up to just below 0.
    if (std::abs(angle) <= recoverAngle())
        canDoIt(side) = true;
    else
        canDoIt(-side) = false;
}

void RotationalController::Step(int direction)
{
    trapBodyRotator->Rotate(direction);
    trap->LaunchInputEffect();
    if (const auto effects = MainSystem::effectsManager())
        effects->LaunchEffect("GyroSfx", {.transform = trap->object()});
    canDoItL = canDoItR = false;
}
