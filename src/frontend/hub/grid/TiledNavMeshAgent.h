#pragma once

#include "engine/scene/Component.h"
#include "frontend/hub/grid/TiledNavMeshTile.h"

class Animator;
class PositionInterpolator;
class RotationInterpolator;
class TiledNavMesh;

/// Makes a creature of the hub stand about for a while, stroll to a free tile, and stand about again. Its object needs
/// a position and a rotation interpolator.
class TiledNavMeshAgent : public Component {
public:
    static void Describe(Fields<TiledNavMeshAgent>& fields);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override { UpdateAgent(Time::delta()); }

    void Init(Ref<TiledNavMesh> navMesh, ZupletShape shape);
    /// With no tile the creature stays where it is, and never walks.
    void SetInitialTile(TiledNavMeshTile* initialTile);
    void UpdateAgent(float delta);
    /// Ends the walk where the creature stands.
    void Stop();

    /// Also while it has a target that it found no way to.
    bool IsWalking() const { return _currTarget != nullptr; }
    /// One of them by this creature's liking; null for an empty list.
    ShapeArea* GetRandomArea(const std::vector<ShapeArea*>& areas) const;

    int pathWidth() const { return _pathWidth; }
    int tileRange() const { return _tileRange; }
    TiledNavMeshTile* currTile() const { return _currTile; }
    /// What is left of the walk, the next tile first.
    const TileList& pathTiles() const { return _pathTiles; }

protected:
    Ref<TiledNavMesh> _tiledNavMesh;

private:
    void GetNewPath();
    void GetPathTo(TiledNavMeshTile& target);
    void GoToTile(const TiledNavMeshTile& tile);
    void OnTileReached();
    void OnTargetTileReached();
    void ResetIdleTimer();
    bool IsFacingCamera() const;
    Quat RandomGlance() const;
    void ShowWalking(bool walking);

    float _movementSpeed = 1;
    Vec2 _idleTimeFacing{2, 5};  // seconds, from and to
    Vec2 _idleTimeBack{0, 1};
    float _minAngleFacingCamera = 60;
    int _tileRange = 10;               // how far a nearby target may be
    int _pathWidth = 1;                // tiles kept clear on every side
    int _numAttemptByProbability = 5;  // failed searches, after which it only goes to nearby targets

    Ref<PositionInterpolator> _positionInerpolator;
    Ref<RotationInterpolator> _rotationInerpolator;
    Ref<Animator> _animator;
    ZupletShape _shape = ZupletShape::Square;
    std::vector<ShapeArea*> _areas;  // the best liked first
    TiledNavMeshTile* _currTile = nullptr;
    TiledNavMeshTile* _currTarget = nullptr;
    TileList _pathTiles;
    float _idleTimer = 0;
    int _currentAttemps = 0;
};
