#pragma once

#include "traps/Trap.h"

class WayPoint;

/// One end of a pair of pipes: a creature that walks into it comes out of the other.
class TeleportController final : public Trap {
public:
    using OnEjectDelegate = Event<SceneObject&>;

    static void Describe(Fields<TeleportController>& fields);

    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;

    bool shouldTurnArround() const override { return !_blockTeleport; }
    /// Where creatures come out, at the partner. Empty without one.
    Ref<WayPoint> exitWayPoint() const { return _exitWayPoint; }

    /// Blocks both ends for `tm` seconds, and then ejects `obj`.
    void Occupy(Ref<SceneObject> obj, float tm);
    void Eject(Ref<SceneObject> obj);
    void DisableTeleportConnection() { SetBlocked(true); }
    void EnableTeleportConnection() { SetBlocked(false); }

    /// Moves on to the partner's next exit.
    void RotateModel();
    void OnRotationFinished();
    void RefreshWayPoints();

    OnEjectDelegate onEjectDelegateEvent;

private:
    void SetBlocked(bool blocked);

    std::int16_t idTeleport = 0;  // pipes with the same id are partners
    std::vector<Ref<WayPoint>> _exitsWayPoints;

    std::vector<Ref<TeleportController>> controllers;
    std::vector<Ref<WayPoint>> _exitsWayPointsTeleport;  // the partner's
    Ref<WayPoint> _exitWayPoint;
    std::size_t _rotIdx = 0;
    bool _rotating = false;
    bool _blockTeleport = false;
    Ref<SceneObject> occupyGO;
    float _timeToEject = 0;  // seconds; above 0 only at the end that was entered
};
