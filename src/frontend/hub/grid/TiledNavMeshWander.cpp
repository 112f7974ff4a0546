/*
 * Picks a wanderer's next tile at random among the neighbours its directions lead to.
 */
#include "frontend/hub/grid/TiledNavMeshWander.h"

#include "foundation/helpers/HArray.h"
#include "frontend/hub/grid/TiledNavMesh.h"

TiledNavMeshTile* TiledNavMeshWander::GetNextTile(const TiledNavMeshTile& origTile, Direction dir) const
{
    return _tiledNavMesh->GetTile(origTile.r() + dir.rows, origTile.c() + dir.columns);
}

TiledNavMeshWander::Step TiledNavMeshWander::GetNextTile(const TiledNavMeshTile& origTile)
{
    HArray::Suffle(possibleDirs);
    Step step;
    for (const Direction dir : possibleDirs) {
        step = {GetNextTile(origTile, dir), dir};
        if (IsCandidate(step.tile))
            break;
    }
    // If no direction fits, this is the last one tried, whose tile may be null, booked or already
    // in `newPath`; a result isn't proof of a candidate.
    return step;
}

bool TiledNavMeshWander::IsCandidate(const TiledNavMeshTile* tile) const
{
    return tile && std::ranges::find(newPath, tile) == newPath.end() && _tiledNavMesh->IsFreeAround(*tile, *this);
}
