/*
 * Runs a creature's cycle of idling and walking. `UpdateAgent` counts the idle time down and then
 * asks for a path; from there the position interpolator drives the walk, as each finished leg
 * calls `OnTileReached`, which starts the next one or ends the walk in `OnTargetTileReached`. The
 * whole path is booked at the start and given back tile by tile as the creature leaves. Each walk
 * is counted once in the grid when it starts and once when it ends, and `CanWalk` depends on that
 * balance.
 */
#include "frontend/hub/grid/TiledNavMeshAgent.h"

#include "creatures/HashZuplets.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "foundation/interpolation/PositionInterpolator.h"
#include "foundation/interpolation/RotationInterpolator.h"
#include "frontend/hub/grid/TiledNavMesh.h"

namespace {

constexpr float kMaxGlance = 30;  // degrees to either side

float RandomIn(Vec2 range)
{
    return Random::Range(range.x, range.y);
}

}  // namespace

void TiledNavMeshAgent::Describe(Fields<TiledNavMeshAgent>& fields)
{
    fields.Add("_movementSpeed", &TiledNavMeshAgent::_movementSpeed);
    fields.Add("_idleTimeFacing", &TiledNavMeshAgent::_idleTimeFacing);
    fields.Add("_idleTimeBack", &TiledNavMeshAgent::_idleTimeBack);
    fields.Add("_minAngleFacingCamera", &TiledNavMeshAgent::_minAngleFacingCamera);
    fields.Add("_tileRange", &TiledNavMeshAgent::_tileRange);
    fields.Add("_pathWidth", &TiledNavMeshAgent::_pathWidth);
    fields.Add("_numAttemptByProbability", &TiledNavMeshAgent::_numAttemptByProbability);
}

void TiledNavMeshAgent::OnCreate()
{
    _positionInerpolator = GetComponent<PositionInterpolator>();
    _rotationInerpolator = GetComponent<RotationInterpolator>();
    _animator = GetComponentInChildren<Animator>(Search::All);
    _positionInerpolator->onInterpolationFinishedEvent.Subscribe(this, &TiledNavMeshAgent::OnTileReached);
}

void TiledNavMeshAgent::OnActivate()
{
    // Tests the path and not `_currTarget`, which may also be set after a failed search.
    if (!_pathTiles.empty()) {
        ShowWalking(true);
        _rotationInerpolator->InterpolateToDir((_currTarget->position() - position()).WithY(0));
    }
    _positionInerpolator->Pause(false);
}

void TiledNavMeshAgent::OnDeactivate()
{
    // The path stays booked while the creature is inactive, so that the walk can go on afterwards.
    _positionInerpolator->Pause(true);
    _rotationInerpolator->CancelInterpolation();
    if (_currTarget)
        ShowWalking(false);
}

void TiledNavMeshAgent::Init(Ref<TiledNavMesh> navMesh, ZupletShape shape)
{
    _tiledNavMesh = navMesh;
    _shape = shape;
    _areas.clear();
    // These pointers lead into the grid's own list, so its areas must outlive the agent's use of
    // them. An area with no free tile at this moment is left out until the next `Init`.
    for (ShapeArea& area : navMesh->_areas)
        if (!area._freeTiles.empty())
            _areas.push_back(&area);
    std::ranges::stable_sort(_areas, std::greater{}, [shape](const ShapeArea* area) { return area->Evaluate(shape); });
}

ShapeArea* TiledNavMeshAgent::GetRandomArea(const std::vector<ShapeArea*>& areas) const
{
    float draw = Random::Value();
    // With likings of 0.5, 0.3 and 0.2, a draw of 0.6 drops to 0.1 and then to -0.2, which picks
    // the second area.
    for (ShapeArea* area : areas) {
        draw -= area->Evaluate(_shape);
        if (draw < 0)
            return area;
    }
    // Reached when the likings add up to no more than the draw; the last area takes the remainder.
    return areas.empty() ? nullptr : areas.back();
}

void TiledNavMeshAgent::SetInitialTile(TiledNavMeshTile* initialTile)
{
    // Must come first: it gives back the rest of the path and books `_currTile` again, which is
    // then freed properly below.
    Stop();
    if (_currTile)
        _tiledNavMesh->FreeTile(*_currTile);
    _currTile = initialTile;
    if (!_currTile) {
        Log::Error("NavMeshAgent '{}' could not found a free tile.", name());
        return;
    }
    _tiledNavMesh->BookTile(*_currTile, this);
    object().SetPose(_currTile->position(), RandomGlance());
    _idleTimer = RandomIn(_idleTimeBack);
}

void TiledNavMeshAgent::UpdateAgent(float delta)
{
    // A walk needs no help here, since the interpolator carries it on.
    if (Time::delta() <= 0 || !_currTile || !_pathTiles.empty())
        return;
    // A failed search leaves the timer spent, so the next frame tries again. When too many are
    // walking, a new idle time is drawn instead.
    if (_idleTimer > 0)
        _idleTimer -= delta;
    else if (_tiledNavMesh->CanWalk())
        GetNewPath();
    else
        ResetIdleTimer();
}

void TiledNavMeshAgent::Stop()
{
    // Without a walk, ending one would lower the grid's count of walkers wrongly.
    if (_pathTiles.empty())
        return;
    _positionInerpolator->CancelInterpolation();
    _rotationInerpolator->CancelInterpolation();
    OnTargetTileReached();
}

void TiledNavMeshAgent::GetNewPath()
{
    _currTarget = _currentAttemps < _numAttemptByProbability
                      ? _tiledNavMesh->GetRandomTargetOnArea(GetRandomArea(_areas))
                      : _tiledNavMesh->GetRandomTarget(*_currTile, *this);
    if (_currTarget)
        GetPathTo(*_currTarget);
}

void TiledNavMeshAgent::GetPathTo(TiledNavMeshTile& target)
{
    TileList path = _tiledNavMesh->GetPathToTarget(&target, _currTile, *this);
    if (path.size() <= 1) {
        // Failures add up across walks that arrive; only a walk that is cut short sets them back
        // to 0.
        _currentAttemps = std::min(_currentAttemps + 1, _numAttemptByProbability);
        return;
    }
    _pathTiles = std::move(path);
    _tiledNavMesh->BookTiles(_pathTiles, this);
    // The path begins with the tile underfoot, so this counts it as reached: for A, B, C it frees
    // A and heads for B. Hence the booking has to come before.
    OnTileReached();
    ShowWalking(true);
    _tiledNavMesh->OnAgentStartWalking();
}

void TiledNavMeshAgent::OnTileReached()
{
    // A move that ends while no walk is under way is none of the agent's business.
    if (_pathTiles.empty())
        return;
    _currTile = _pathTiles.front();
    if (_currTile == _currTarget) {
        OnTargetTileReached();
        return;
    }
    _tiledNavMesh->FreeTile(*_currTile);
    _pathTiles.erase(_pathTiles.begin());
    GoToTile(*_pathTiles.front());
}

void TiledNavMeshAgent::GoToTile(const TiledNavMeshTile& tile)
{
    const Vec3 way = tile.position() - position();
    // Keeps the speed even: at speed 1, tiles of 0.5 take 0.5 seconds straight and about 0.71
    // diagonally.
    _positionInerpolator->_interpolationTime = way.length() / _movementSpeed;
    _positionInerpolator->InterpolateTo(tile.position());
    _rotationInerpolator->InterpolateToDir(way.WithY(0));
}

void TiledNavMeshAgent::OnTargetTileReached()
{
    // Free first, then book: on arrival the current tile is also the last of the path, and the
    // other order would leave it free under the creature.
    _tiledNavMesh->FreeTiles(_pathTiles);
    _tiledNavMesh->BookTile(*_currTile, this);
    // On arrival only the target is left in the path; more than that means `Stop` ended the walk.
    if (const bool wasCutShort = _pathTiles.size() > 1; wasCutShort) {
        _rotationInerpolator->InterpolateTo(RandomGlance());
        _currentAttemps = 0;
    }
    _pathTiles.clear();
    _currTarget = nullptr;
    ResetIdleTimer();
    // With an idle time of 0 the walking animation runs on, ready for the next walk.
    if (_idleTimer > 0)
        ShowWalking(false);
    _tiledNavMesh->OnAgentStopWalking();
}

void TiledNavMeshAgent::ResetIdleTimer()
{
    // Whoever looks at the players lingers, so that they see more faces than backs.
    _idleTimer = RandomIn(IsFacingCamera() ? _idleTimeFacing : _idleTimeBack);
}

bool TiledNavMeshAgent::IsFacingCamera() const
{
    const Ref<Camera> camera = Camera::main();
    // Height is ignored, and without a camera the creature counts as turned away.
    return camera && Angle((camera->position() - position()).xz(), object().forward().xz()) <= _minAngleFacingCamera;
}

Quat TiledNavMeshAgent::RandomGlance() const
{
    return rotation() * Quat::Euler(0, Random::Range(-kMaxGlance, kMaxGlance), 0);
}

void TiledNavMeshAgent::ShowWalking(bool walking)
{
    _animator->SetBool(HashZuplets::_hashWalk, walking);
}
