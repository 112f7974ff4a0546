#pragma once

#include "engine/scene/Component.h"
#include "frontend/hub/grid/AStarPathFinder.h"

#include <deque>

/// The floor on which the hub's crowd strolls. Nobody bumps into anybody, because a walker books every tile of its way
/// before it sets off.
class TiledNavMesh final : public Component {
public:
    using Tile = TiledNavMeshTile;

    static void Describe(Fields<TiledNavMesh>& fields);

    /// Lays free tiles at height 0, centred on the object. Row 0 has the lowest z, column 0 the lowest x.
    void Init(int numRows, int numColumns);

    float tileSize() const { return _tileSize; }
    int numRows() const { return _numRows; }
    int numColumns() const { return _numColumns; }
    const TileList& freeTiles() const { return _freeTiles; }
    bool IsOutOfBounds(int i, int j) const { return i < 0 || j < 0 || i >= _numRows || j >= _numColumns; }
    /// Null outside the grid.
    Tile* GetTile(int i, int j);
    Tile* GetTileByPosition(Vec3 pos);
    /// The tiles in the square that reaches `range` tiles each way, `centre` among them.
    TileList TilesAround(const Tile& centre, int range);

    Tile& BookTile(Tile& tile, Ref<TiledNavMeshAgent> agent);
    Tile& BookTile(int i, int j, Ref<TiledNavMeshAgent> agent) { return BookTile(_tiles.at(i).at(j), agent); }
    void BookTiles(const TileList& tiles, Ref<TiledNavMeshAgent> agent);
    /// Books it for nobody, as an obstacle. `upRight` is the corner with the lower row and column.
    void BookRect(const Tile& upRight, const Tile& downLeft);
    Tile& FreeTile(Tile& tile);
    void FreeTiles(const TileList& tiles);

    bool IsFreeAround(const Tile& tile, int range) const;
    /// Whether `agent` may stand there. It keeps clear of another agent by the smaller of their two path widths.
    bool IsFreeAround(const Tile& tile, const TiledNavMeshAgent& agent) const;
    bool IsInAgentRange(const TiledNavMeshAgent& agent, const Tile& tile) const;

    // Each gives null when there is no such tile.
    Tile* GetRandomFreeTile() const;
    Tile* GetRandomFreeTile(int minRow, int maxRow, int minColumn, int maxColumn, int range) const;
    Tile* GetRandomTarget(const Tile& srcTile, const TiledNavMeshAgent& agent) const;
    Tile* GetRandomTargetOnArea(const ShapeArea* area) const;

    /// Just `srcTile` when no way is found.
    TileList GetPathToTarget(Tile* targetTile, Tile* srcTile, const TiledNavMeshAgent& agent);

    void OnAgentStartWalking() { ++_numZupletsWalking; }
    void OnAgentStopWalking() { --_numZupletsWalking; }
    bool CanWalk() const { return _numZupletsWalking < _maxZupletsWalingAtTheSameTime; }

    /// A deque, since tiles and agents point at its entries.
    std::deque<ShapeArea> _areas;

private:
    template <class Test>
    bool AnyAround(const Tile& centre, int range, Test test) const;

    float _tileSize = 0.5f;
    int _numRows = 20;
    int _numColumns = 20;
    int _maxZupletsWalingAtTheSameTime = 25;

    std::vector<std::vector<Tile>> _tiles;
    TileList _freeTiles;  // in a random order, which decides the nearby targets
    AStarPathFinder _aStarPathFInder;
    int _numZupletsWalking = 0;
};

/// Marks an object as part of the crowd's grid.
class ZupletsTiledNavmesh final : public Component {};
