/*
 * Opens and shuts a door on a player's taps, keeping the order given apart from what the door
 * shows. bOpen holds the last order, while _closed follows the animator's Open and Close states,
 * which also switch the waypoint. An order to close waits while the trigger holds a creature and
 * is carried out when the doorway clears.
 */
#include "traps/doors/TrapDoor.h"

#include "creatures/paths/WayPoint.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "traps/doors/TrapDoorTrigger.h"

void TrapDoor::Describe(Fields<TrapDoor>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("inverseDoor", &TrapDoor::inverseDoor);
    fields.Add("oneTap", &TrapDoor::oneTap);
    fields.Add("_WaypointDoor", &TrapDoor::_WaypointDoor);
    fields.Add("trigger", &TrapDoor::trigger);
    fields.Operation("OpenDoor", &TrapDoor::OpenDoor);
    fields.Operation("CloseDoor", &TrapDoor::CloseDoor);
    fields.Operation("RefreshWayPoints", &TrapDoor::RefreshWayPoints);
}

void TrapDoor::OnCreate()
{
    Trap::OnCreate();
    _type = PlatformType::Door;
    _animator = GetComponentInChildren<AnimatorControllerWrapper>();
    _animator->SubscribeBehaviourEvent("Open", BehaviourEvent::StateEnter, {this, [this] { SetClosed(false); }});
    _animator->SubscribeBehaviourEvent("Close", BehaviourEvent::StateEnter, {this, [this] { SetClosed(true); }});
}

void TrapDoor::OnBegin()
{
    if (inverseDoor) {
        // Set by hand, so that RefreshWayPoints below need not wait for the animator to report the
        // Open state.
        _closed = false;
        OpenDoor();
        _animator->Play(_hashDoorJoyOpen, 1);
    } else {
        CloseDoor();
    }
    RefreshWayPoints();
    trigger->onCharacterExit.Subscribe(this, &TrapDoor::OnCharacterExitTrigger);
}

void TrapDoor::OnTapChanged(const MsgEvtTapChanged& data)
{
    if (oneTap && !data.justPressed)
        return;
    // With inverseDoor and without oneTap, a held button gives true != true, so the door closes,
    // and letting go opens it.
    const bool open = oneTap ? !bOpen : data.status != inverseDoor;
    open ? OpenDoor() : CloseDoor();
}

void TrapDoor::LaunchInputEffect()
{
    LaunchInputEffect(_closed ? 0 : 1, false);
}

void TrapDoor::OpenDoor()
{
    bOpen = true;
    _animator->SetBool(_hashOpen, true);
    LaunchInputEffect();
}

void TrapDoor::CloseDoor()
{
    bOpen = false;
    if (trigger->isEmpty()) {
        _animator->SetBool(_hashOpen, false);
        LaunchInputEffect();
    }
}

void TrapDoor::RefreshWayPoints()
{
    _WaypointDoor->object().SetActive(!_closed);
}

void TrapDoor::SetClosed(bool closed)
{
    _closed = closed;
    RefreshWayPoints();
}

void TrapDoor::OnCharacterExitTrigger()
{
    // Passes on the latest order, so a press that reopened the door during the wait leaves it
    // open.
    if (trigger->isEmpty())
        _animator->SetBool(_hashOpen, bOpen);
}
