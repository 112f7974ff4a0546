/*
 * Turns the timeline's events into control records and hands them straight to a trap. OnBegin
 * subscribes the three handlers and then paints the trap. Subclasses override just the handlers
 * they need, start from a blank record, fill in the fields that matter and call the trap's
 * matching method.
 */
#include "frontend/help/TrapTutorials.h"

#include "controllers/ServerInputManager.h"
#include "traps/Trap.h"
#include "traps/controls/WidgetControls.h"

namespace {

/// A fresh record is addressed to no control at all.
template <class Record>
Record Blank()
{
    Record record;
    record.controlIndex = 0;
    return record;
}

}  // namespace

void TrapEventHandler::Describe(Fields<TrapEventHandler>& fields)
{
    fields.Operation("OnEventStart", &TrapEventHandler::OnEventStart);
    fields.Operation("OnTrapEvent", &TrapEventHandler::OnTrapEvent);
    fields.Operation("OnEventEnd", &TrapEventHandler::OnEventEnd);
}

void TrapTutorial::Describe(Fields<TrapTutorial>& fields)
{
    fields.Add("trapEventHandler", &TrapTutorial::trapEventHandler);
    fields.Add("trap", &TrapTutorial::trap);
}

void TrapTutorial::OnBegin()
{
    // The handlers are virtual, so these subscriptions reach the subclass's overrides, and an
    // event without one does nothing.
    trapEventHandler->onEventStart.Subscribe(this, &TrapTutorial::OnEventStart);
    trapEventHandler->onTrapEvent.Subscribe(this, &TrapTutorial::OnTrapEvent);
    trapEventHandler->onEventEnd.Subscribe(this, &TrapTutorial::OnEventEnd);
    Paint();
}

void TrapTutorial::Paint()
{
    constexpr std::size_t kFirstPlayer = 1;
    const PlayerColors& colors = *ServerInputManager::instance->playerColors;
    // Only for its brush: the level's controls never hear of it.
    PlayerControl& control = *object().AddComponent<TapControl>();
    control.traps = {trap};
    // Index 1 is used in all four lists, so each must hold at least two materials.
    control.trapMaterial = colors._trapMaterials[kFirstPlayer];
    control.trapLighterMaterial = colors._trapLighterMaterials[kFirstPlayer];
    control.trapDarkerMaterial = colors._trapDarkerMaterials[kFirstPlayer];
    control.trapEffectMaterial = colors._trapEffectMaterials[kFirstPlayer];
    // Comes last, as it works from the trap and the materials set above.
    control.SetColors();
}

void TapTutorial::OnTrapEvent()
{
    // The subscription is not dropped on deactivation, so an event can still arrive while this
    // object is hidden.
    if (!object().activeInHierarchy())
        return;
    auto tap = Blank<MsgEvtTapChanged>();
    tap.justPressed = true;
    trap->OnTapChanged(tap);
}

void ElevatorTrapTutorial::Describe(Fields<ElevatorTrapTutorial>& fields)
{
    fields.Inherit<TrapTutorial>();
    fields.Add("direction", &ElevatorTrapTutorial::direction);
    fields.Add("delta", &ElevatorTrapTutorial::delta);
}

void ElevatorTrapTutorial::OnTrapEvent()
{
    auto spin = Blank<MsgEvtWheelSpun>();
    // With the default delta of 10, trap events after a start event each send 10 degrees, and
    // those after an end event send -10.
    spin.delta = delta * direction;
    spin.pressed = true;
    spin.timestamp = static_cast<float>(Time::now());
    trap->OnWheelSpun(spin);
}

void SpringTrapTutorial::Describe(Fields<SpringTrapTutorial>& fields)
{
    fields.Inherit<TrapTutorial>();
    // A second key for the inherited trap field, which the base already lists as "trap".
    fields.Add("trapSpring", &SpringTrapTutorial::trap);
}

void SpringTrapTutorial::OnTrapEvent()
{
    constexpr float kPull = 0.9f;
    auto slide = Blank<MsgEvtSpringManipulated>();
    slide.pressing = true;
    slide.justPressed = true;
    slide.justReleased = false;
    // A pull takes two records: the first tells the trap that the press has begun, the second that
    // it is still held and drawn to 0.9.
    trap->OnSpringManipulated(slide);
    slide.justPressed = false;
    slide.compression = kPull;
    trap->OnSpringManipulated(slide);
}

void SpringTrapTutorial::OnEventEnd()
{
    auto slide = Blank<MsgEvtSpringManipulated>();
    // Lets go of the pull that OnTrapEvent left held; without this record the trap would never
    // hear of a release.
    slide.justReleased = true;
    trap->OnSpringManipulated(slide);
}

void GyroTrapTutorial::Describe(Fields<GyroTrapTutorial>& fields)
{
    fields.Inherit<TrapTutorial>();
    // Fills the inherited trap field under a key of its own, as the spring's does.
    fields.Add("trapGyro", &GyroTrapTutorial::trap);
}

void GyroTrapTutorial::Turn(int direction)
{
    auto turn = Blank<MsgEvtAccelGyroTurned>();
    // The start event sends -1 and the end event 1, so one run of the timeline turns the trap one
    // way and then back.
    turn.direction = direction;
    trap->OnAccelerometerTurned(turn);
}

void AccelTrapTutorial::OnTrapEvent()
{
    // Hidden demonstrations ignore the event, just as TapTutorial does.
    if (!object().activeInHierarchy())
        return;
    auto shake = Blank<MsgEvtAccelGyroAngularVelocityChanged>();
    shake.angularVelocityAverage = 50;
    trap->OnAccelerometerAngularVelocityChangued(shake);
}
