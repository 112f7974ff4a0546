#pragma once

#include "frontend/hub/grid/TiledNavMeshAgent.h"

/// An agent that can also feel its way one random step at a time.
class TiledNavMeshWander final : public TiledNavMeshAgent {
public:
    struct Direction {
        int rows = 0;
        int columns = 0;
    };
    struct Step {
        TiledNavMeshTile* tile = nullptr;
        Direction dir;
    };

    /// Null outside the grid.
    TiledNavMeshTile* GetNextTile(const TiledNavMeshTile& origTile, Direction dir) const;
    /// A random step to a candidate. When there is none, the last step that was tried.
    Step GetNextTile(const TiledNavMeshTile& origTile);
    bool IsCandidate(const TiledNavMeshTile* tile) const;

    /// The steps chosen so far, which are not taken twice.
    TileList newPath;

private:
    std::array<Direction, 6> possibleDirs{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, 1}}};
};
