#pragma once

#include "traps/Trap.h"

class WayPoint;

/// One end of a pair of pipes: a creature that walks into it comes out of the other.
class TeleportController final : public Trap {
public:
    /// Where creatures come out, at the partner.
    Ref<WayPoint> exitWayPoint() const { return _exitWayPoint; }
    /// Blocks both ends for `tm` seconds, and then ejects `obj`.
    void Occupy(Ref<SceneObject> obj, float tm);

    Event<SceneObject&> onEjectDelegateEvent;

private:
    Ref<WayPoint> _exitWayPoint;
};
