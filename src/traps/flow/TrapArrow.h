#pragma once

#include "traps/Trap.h"

class WayPoint;

/// A junction whose arrow a tap turns to the next branch.
class TrapArrow final : public Trap {
public:
    /// The branch that creatures take now; empty when there is none to take.
    Ref<WayPoint> activeConnectedWaypoint;
};
