#pragma once

#include "frontend/hub/grid/TiledNavMeshTile.h"

class TiledNavMesh;

/// Finds a stroll across the grid. It heads straight for the target and gives up early: a walker that is refused just
/// picks somewhere else to go.
class AStarPathFinder {
public:
    static constexpr int kNodesBufferMaxSize = 100;
    static constexpr int _kMaxIterations = 50;

    /// From `src` to `target`, both included; empty when the search fails.
    TileList FindPath(TiledNavMesh& navMesh, TiledNavMeshTile* src, TiledNavMeshTile* target,
                      const TiledNavMeshAgent& agent);

    bool _trace = false;

private:
    struct Node {
        const Node* _prevNode = nullptr;  // a closed one
        TiledNavMeshTile* _tile = nullptr;
        int _g = 0;  // steps from the start
        int _h = 0;  // rows and columns to the target
    };

    bool CanGoOn(int iterations) const;
    void CloseFirstOpenNode();
    void ExpandCurrentNode();
    void TryStep(int di, int dj);
    bool CutsThroughOneAgent(const TiledNavMeshTile& from, const TiledNavMeshTile& to) const;
    bool IsAlreadyKnown(const Node& node) const;
    TileList PathToCurrentNode() const;
    void Trace(const TiledNavMeshTile& src, int iterations) const;

    std::array<Node, kNodesBufferMaxSize> _openedNodes, _closedNodes;
    int _openNodesIdx = 0;
    int _closedNodesIdx = 0;
    Node _currPathNode;

    // Of the running search.
    TiledNavMesh* _navMesh = nullptr;
    const TiledNavMeshAgent* _agent = nullptr;
    TiledNavMeshTile* _target = nullptr;
};
