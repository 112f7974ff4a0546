/*
 * Pairs pipes by idTeleport and selects which exit of the partner is open. OnBegin takes the
 * partner's exit list, and each rotation moves _rotIdx on and has RefreshWayPoints activate the
 * matching exit alone. Apart from that, Occupy starts a countdown, which OnFrame runs down before
 * Eject announces the occupant and restores the connection.
 */
#include "traps/teleports/TeleportController.h"

#include "creatures/paths/WayPoint.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

void TeleportController::Describe(Fields<TeleportController>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("idTeleport", &TeleportController::idTeleport);
    fields.Add("_exitsWayPoints", &TeleportController::_exitsWayPoints);
    fields.Operation("RotateModel", &TeleportController::RotateModel);
    fields.Operation("OnRotationFinished", &TeleportController::OnRotationFinished);
}

void TeleportController::OnCreate()
{
    Trap::OnCreate();
    _type = PlatformType::Teleport;
}

void TeleportController::OnBegin()
{
    controllers = Scenes::FindAll<TeleportController>();
    std::erase_if(controllers, [this](const auto& pipe) { return pipe == this || pipe->idTeleport != idTeleport; });
    if (controllers.empty()) {
        Log::Warning("{}: there is no other pipe with the id {}", object().path(), idTeleport);
        return;
    }
    // The first match is the partner; further pipes with the same id play no part.
    _exitsWayPointsTeleport = controllers.front()->_exitsWayPoints;
    Log::Info("Inicializado _exitsWayPointsTeleport");
    RefreshWayPoints();
}

void TeleportController::OnFrame()
{
    if (Input::KeyDown(KeyCode::Space) && !_blockTeleport && !_rotating)
        RotateModel();
    // The time runs out even if the occupant is gone, or the pipes would stay blocked.
    if (_timeToEject > 0) {
        _timeToEject -= Time::delta();
        // The exchange empties occupyGO before Eject raises its event, and a time at or below 0
        // keeps this from running twice.
        if (_timeToEject <= 0)
            Eject(std::exchange(occupyGO, nullptr));
    }
}

void TeleportController::Occupy(Ref<SceneObject> obj, float tm)
{
    // Has to be above 0, as OnFrame counts down only from a positive time.
    _timeToEject = tm;
    occupyGO = obj;
    DisableTeleportConnection();
}

void TeleportController::Eject(Ref<SceneObject> obj)
{
    Log::Info("Eject");
    if (obj)
        onEjectDelegateEvent(*obj);
    EnableTeleportConnection();
}

void TeleportController::SetBlocked(bool blocked)
{
    _blockTeleport = blocked;
    // Sets the partner's flag directly; if the two are each other's partner, calling its
    // SetBlocked would come back here without end.
    if (!controllers.empty() && controllers.front())
        controllers.front()->_blockTeleport = blocked;
}

void TeleportController::RotateModel()
{
    _rotating = true;
    OnRotationFinished();
}

void TeleportController::OnRotationFinished()
{
    _rotating = false;
    // Wraps at this pipe's own exit count; RefreshWayPoints wraps again at the partner's. With 4
    // here and 2 there, index 3 opens exit 1 and is followed by 0.
    _rotIdx = _exitsWayPoints.empty() ? _rotIdx + 1 : (_rotIdx + 1) % _exitsWayPoints.size();
    RefreshWayPoints();
}

void TeleportController::RefreshWayPoints()
{
    if (_rotating)
        for (const Ref<WayPoint>& exit : _exitsWayPoints)
            exit->object().SetActive(false);
    else if (!_exitsWayPointsTeleport.empty())
        _exitWayPoint = _exitsWayPointsTeleport[_rotIdx % _exitsWayPointsTeleport.size()];
    for (const Ref<WayPoint>& exit : _exitsWayPointsTeleport)
        exit->object().SetActive(!_rotating && exit == _exitWayPoint);
}
