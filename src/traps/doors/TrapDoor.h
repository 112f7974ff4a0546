#pragma once

#include "engine/core/NameHash.h"
#include "traps/Trap.h"

class AnimatorControllerWrapper;
class TrapDoorTrigger;
class WayPoint;

/// A door across the path. It never shuts on a creature, but waits for the doorway to clear.
class TrapDoor final : public Trap {
public:
    static void Describe(Fields<TrapDoor>& fields);

    void OnCreate() override;
    void OnBegin() override;

    void OnTapChanged(const MsgEvtTapChanged& data) override;
    using Trap::LaunchInputEffect;
    void LaunchInputEffect() override;

    void OpenDoor();
    void CloseDoor();
    /// The waypoint in the doorway follows what the door shows, not what it has been told.
    void RefreshWayPoints();

    bool isClosed() const { return _closed; }

private:
    static constexpr std::int32_t _hashOpen = NameHash("bOpen");
    static constexpr std::int32_t _hashDoorJoyOpen = NameHash("door_joy_open");

    void SetClosed(bool closed);
    void OnCharacterExitTrigger();

    bool inverseDoor = false;  // it starts open, and holding the button closes it
    bool oneTap = true;        // each press toggles; otherwise it follows the button
    Ref<WayPoint> _WaypointDoor;
    Ref<TrapDoorTrigger> trigger;

    Ref<AnimatorControllerWrapper> _animator;
    bool _closed = true;
    bool bOpen = false;
};
