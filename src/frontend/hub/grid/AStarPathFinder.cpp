/*
 * Searches the grid greedily: the open node nearest the target is closed next, and the step count
 * `_g` only decides whether an open tile is worth adding again. `FindPath` sets up the state,
 * repeats close, expand and sort while `CanGoOn` allows, then follows the `_prevNode` links back.
 * The node buffers and the search's pointers are members, so one instance can run only one search
 * at a time.
 */
#include "frontend/hub/grid/AStarPathFinder.h"

#include "frontend/hub/grid/TiledNavMesh.h"

TileList AStarPathFinder::FindPath(TiledNavMesh& navMesh, TiledNavMeshTile* src, TiledNavMeshTile* target,
                                   const TiledNavMeshAgent& agent)
{
    if (!src)
        Log::Error("Invalid src in A* Path Finder.");
    if (!target)
        Log::Error("Invalid target in A* Path Finder.");
    if (!src || !target)
        return {};

    _navMesh = &navMesh;
    _agent = &agent;
    _target = target;
    _openedNodes[0] = {._tile = src, ._h = src->DistTo(*target)};
    _openNodesIdx = 1;
    _closedNodesIdx = 0;
    _currPathNode = {};

    int iterations = 0;
    for (; CanGoOn(iterations); ++iterations) {
        CloseFirstOpenNode();
        ExpandCurrentNode();
        // Ordering by `_h` alone heads straight for the target, so the path found need not be the
        // shortest.
        std::ranges::sort(_openedNodes.begin(), _openedNodes.begin() + _openNodesIdx, {}, &Node::_h);
    }
    if (_trace)
        Trace(*src, iterations);
    // Judged by the last closed node, not by the count, so a target closed in the 50th iteration
    // still yields its path.
    return _currPathNode._tile == target ? PathToCurrentNode() : TileList{};
}

bool AStarPathFinder::CanGoOn(int iterations) const
{
    static_assert(_kMaxIterations <= kNodesBufferMaxSize, "each iteration closes a node");
    return _openNodesIdx > 0 && _openNodesIdx < kNodesBufferMaxSize && iterations < _kMaxIterations &&
           _currPathNode._tile != _target;
}

void AStarPathFinder::CloseFirstOpenNode()
{
    _currPathNode = _openedNodes[0];
    // The last open node fills the gap, which breaks the order until `FindPath` sorts again.
    _openedNodes[0] = _openedNodes[--_openNodesIdx];
    _closedNodes[_closedNodesIdx++] = _currPathNode;
}

void AStarPathFinder::ExpandCurrentNode()
{
    for (int di = -1; di <= 1; ++di) {
        for (int dj = -1; dj <= 1; ++dj)
            if ((di != 0 || dj != 0) && _openNodesIdx < kNodesBufferMaxSize)
                TryStep(di, dj);
    }
}

void AStarPathFinder::TryStep(int di, int dj)
{
    // The closed copy, since `_prevNode` must keep pointing at the same node and sorting moves the
    // open ones.
    const Node& from = _closedNodes[_closedNodesIdx - 1];
    TiledNavMeshTile* tile = _navMesh->GetTile(from._tile->r() + di, from._tile->c() + dj);
    if (!tile)
        return;
    const Node node{&from, tile, from._g + 1, tile->DistTo(*_target)};
    if (!IsAlreadyKnown(node) && _navMesh->IsFreeAround(*tile, *_agent) && !CutsThroughOneAgent(*from._tile, *tile))
        _openedNodes[_openNodesIdx++] = node;
}

bool AStarPathFinder::CutsThroughOneAgent(const TiledNavMeshTile& from, const TiledNavMeshTile& to) const
{
    if (from.r() == to.r() || from.c() == to.c())
        return false;
    // For a step from [2 2] to [3 3] these are [2 3] and [3 2]. One agent holding both may pass
    // between them, so the two ways would cross.
    const auto& holder = _navMesh->GetTile(from.r(), to.c())->agent();
    return holder && holder == _navMesh->GetTile(to.r(), from.c())->agent();
}

bool AStarPathFinder::IsAlreadyKnown(const Node& node) const
{
    const auto isSameTile = [&](const Node& other) { return other._tile == node._tile; };
    const auto isNoWorse = [&](const Node& other) { return isSameTile(other) && other._g <= node._g; };
    // A closed tile is never reopened. An open one is added again if reached in fewer steps, say 3
    // instead of 4.
    return std::any_of(_closedNodes.begin(), _closedNodes.begin() + _closedNodesIdx, isSameTile) ||
           std::any_of(_openedNodes.begin(), _openedNodes.begin() + _openNodesIdx, isNoWorse);
}

TileList AStarPathFinder::PathToCurrentNode() const
{
    TileList path;
    for (const Node* node = &_currPathNode; node; node = node->_prevNode)
        path.push_back(node->_tile);
    std::ranges::reverse(path);
    return path;
}

void AStarPathFinder::Trace(const TiledNavMeshTile& src, int iterations) const
{
    if (_currPathNode._tile == _target) {
        Log::Info("[A*PathFinding] Path found with {} iterations", iterations);
    } else if (iterations >= _kMaxIterations) {
        Log::Info("[A*PathFinding] Too much iterations ({}): {}->{}. Last node: {}", iterations, src.ToString(),
                  _target->ToString(), _currPathNode._tile->ToString());
    } else {
        Log::Info("[A*PathFinding] No path: {}->{}. Iterations: {}", src.ToString(), _target->ToString(), iterations);
    }
}
