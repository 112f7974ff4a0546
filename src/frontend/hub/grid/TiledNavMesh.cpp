/*
 * Builds the grid of tiles and keeps the record of who has booked which. A tile's state, its
 * agent, `_freeTiles` and the free list of its area must agree, so booking and freeing go through
 * `BookTile` and `FreeTile`, which update them together. The random pickers draw from those free
 * lists, and `GetPathToTarget` hands the chosen tile to the path finder, which asks `IsFreeAround`
 * about each step.
 */
#include "frontend/hub/grid/TiledNavMesh.h"

#include "foundation/helpers/HArray.h"
#include "frontend/hub/grid/TiledNavMeshAgent.h"

namespace {

/// In king's moves.
int StepsBetween(const TiledNavMeshTile& a, const TiledNavMeshTile& b)
{
    // Tiles 2 rows and 3 columns apart are 3 steps apart, while `DistTo` gives 5.
    return std::max(std::abs(a.r() - b.r()), std::abs(a.c() - b.c()));
}

}  // namespace

void TiledNavMesh::Describe(Fields<TiledNavMesh>& fields)
{
    fields.Add("_tileSize", &TiledNavMesh::_tileSize);
    fields.Add("_numRows", &TiledNavMesh::_numRows);
    fields.Add("_numColumns", &TiledNavMesh::_numColumns);
    fields.Add("_maxZupletsWalingAtTheSameTime", &TiledNavMesh::_maxZupletsWalingAtTheSameTime);
}

// A further call destroys the tiles of the one before, so by then no agent or area may still point
// at them.
void TiledNavMesh::Init(int numRows, int numColumns)
{
    _numRows = numRows;
    _numColumns = numColumns;
    _freeTiles.clear();
    _tiles.assign(numRows, {});

    // The centre of tile [0 0]. With 20 columns of 0.5 it lies 19 * 0.25 = 4.75 below the object's
    // x, and the last column 4.75 above it.
    const Vec3 origin = position().WithY(0) - Vec3{float(numColumns - 1), 0, float(numRows - 1)} * (_tileSize / 2);
    for (int i = 0; i < numRows; ++i) {
        // Pointers to the tiles are handed out from here on, so a row must not reallocate while it
        // grows.
        _tiles[i].reserve(numColumns);
        for (int j = 0; j < numColumns; ++j) {
            Tile& tile = _tiles[i].emplace_back(i, j, object());
            tile.SetPosition(origin + Vec3{float(j), 0, float(i)} * _tileSize);
            _freeTiles.push_back(&tile);
        }
    }
    HArray::Suffle(_freeTiles);
}

TiledNavMeshTile* TiledNavMesh::GetTile(int i, int j)
{
    // The row and column counts have defaults before `Init`, so the bounds alone would let an
    // index into the empty grid through.
    return _tiles.empty() || IsOutOfBounds(i, j) ? nullptr : &_tiles[i][j];
}

TiledNavMeshTile* TiledNavMesh::GetTileByPosition(Vec3 pos)
{
    const Tile* first = GetTile(0, 0);
    if (!first)
        return nullptr;
    const Vec3 inTiles = (pos - first->position()) / _tileSize;
    // Positions are tile centres, so adding a half before rounding down finds the nearest one: 0.3
    // along x with tiles of 0.5 gives 0.6, then 1.1, hence column 1.
    return GetTile(FloorToInt(inTiles.z + 0.5f), FloorToInt(inTiles.x + 0.5f));
}

template <class Test>
bool TiledNavMesh::AnyAround(const Tile& centre, int range, Test test) const
{
    for (int i = centre.r() - range; i <= centre.r() + range; ++i) {
        for (int j = centre.c() - range; j <= centre.c() + range; ++j)
            if (!IsOutOfBounds(i, j) && test(_tiles[i][j]))
                return true;
    }
    return false;
}

TileList TiledNavMesh::TilesAround(const Tile& centre, int range)
{
    TileList around;
    // The test never says yes, so the scan doesn't stop early and visits the whole square.
    AnyAround(centre, range, [&](const Tile& tile) {
        around.push_back(GetTile(tile.r(), tile.c()));
        return false;
    });
    return around;
}

TiledNavMeshTile& TiledNavMesh::BookTile(Tile& tile, Ref<TiledNavMeshAgent> agent)
{
    // Booking a booked tile is allowed: there is nothing to erase, and the tile just changes
    // hands. A walker relies on this when it books a path that starts on its own tile.
    std::erase(_freeTiles, &tile);
    if (tile._area)
        std::erase(tile._area->_freeTiles, &tile);
    tile._state = TileState::Booked;
    tile._agent = agent;
    return tile;
}

void TiledNavMesh::BookTiles(const TileList& tiles, Ref<TiledNavMeshAgent> agent)
{
    for (Tile* tile : tiles)
        BookTile(*tile, agent);
}

void TiledNavMesh::BookRect(const Tile& upRight, const Tile& downLeft)
{
    for (int i = upRight.r(); i <= downLeft.r(); ++i)
        for (int j = upRight.c(); j <= downLeft.c(); ++j)
            BookTile(i, j, nullptr);
}

TiledNavMeshTile& TiledNavMesh::FreeTile(Tile& tile)
{
    // Going on would put the tile in the free lists twice, and a later draw would favour it.
    if (tile.isFree()) {
        Log::Error("Trying to free an already free tile {}", tile.ToString());
        return tile;
    }
    _freeTiles.push_back(&tile);
    if (tile._area)
        tile._area->_freeTiles.push_back(&tile);
    tile._state = TileState::Free;
    tile._agent = nullptr;
    return tile;
}

void TiledNavMesh::FreeTiles(const TileList& tiles)
{
    for (Tile* tile : tiles)
        FreeTile(*tile);
}

bool TiledNavMesh::IsFreeAround(const Tile& tile, int range) const
{
    // Places beyond the edge are skipped, so the border doesn't count as booked.
    return !AnyAround(tile, range, [](const Tile& near) { return !near.isFree(); });
}

bool TiledNavMesh::IsFreeAround(const Tile& tile, const TiledNavMeshAgent& agent) const
{
    return !AnyAround(tile, agent.pathWidth(), [&](const Tile& near) {
        if (near.isFree() || near.agent() == &agent)
            return false;
        // The scan covers this agent's width and this line applies the other's, so the smaller one
        // decides. With widths 2 and 1, a tile held 2 steps away does no harm. An obstacle has
        // width 0 and blocks only its own tile.
        return StepsBetween(tile, near) <= (near.agent() ? near.agent()->pathWidth() : 0);
    });
}

bool TiledNavMesh::IsInAgentRange(const TiledNavMeshAgent& agent, const Tile& tile) const
{
    return agent.currTile() && StepsBetween(*agent.currTile(), tile) <= agent.pathWidth();
}

TiledNavMeshTile* TiledNavMesh::GetRandomFreeTile() const
{
    return HArray::GetRandom(_freeTiles);
}

TiledNavMeshTile* TiledNavMesh::GetRandomFreeTile(int minRow, int maxRow, int minColumn, int maxColumn, int range) const
{
    TileList candidates;
    std::ranges::copy_if(_freeTiles, std::back_inserter(candidates), [&](const Tile* tile) {
        return tile->r() >= minRow && tile->r() <= maxRow && tile->c() >= minColumn && tile->c() <= maxColumn &&
               IsFreeAround(*tile, range);
    });
    return HArray::GetRandom(candidates);
}

TiledNavMeshTile* TiledNavMesh::GetRandomTarget(const Tile& srcTile, const TiledNavMeshAgent& agent) const
{
    // Takes the first match, so the answer is random only through the order of `_freeTiles`.
    const auto found = std::ranges::find_if(_freeTiles, [&](const Tile* tile) {
        return srcTile.DistTo(*tile) <= agent.tileRange() && IsFreeAround(*tile, agent);
    });
    return found == _freeTiles.end() ? nullptr : *found;
}

TiledNavMeshTile* TiledNavMesh::GetRandomTargetOnArea(const ShapeArea* area) const
{
    return area ? HArray::GetRandom(area->_freeTiles) : nullptr;
}

TileList TiledNavMesh::GetPathToTarget(Tile* targetTile, Tile* srcTile, const TiledNavMeshAgent& agent)
{
    if (TileList path = _aStarPathFInder.FindPath(*this, srcTile, targetTile, agent); !path.empty())
        return path;
    // So that the next nearby target is another one.
    HArray::Suffle(_freeTiles);
    // One tile is the sign of failure that `TiledNavMeshAgent::GetPathTo` looks for.
    return {srcTile};
}
