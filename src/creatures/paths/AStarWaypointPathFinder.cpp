/*
 * Searches breadth first: Expand appends unseen neighbours to one list that is worked through in
 * order, so waypoints come up by rising number of links from the start. Each entry holds the index
 * of the one it was reached from, and following these back from the target gives the route.
 */
#include "creatures/paths/AStarWaypointPathFinder.h"

std::vector<Ref<WayPoint>> AStarWaypointPathFinder::FindPath(WayPoint& src, WayPoint& target)
{
    std::vector<Ref<WayPoint>> path;
    FindPath(src, target, path);
    return path;
}

void AStarWaypointPathFinder::FindPath(WayPoint& src, WayPoint& target, std::vector<Ref<WayPoint>>& path)
{
    path.clear();
    _target = &target;
    search = ++searches;
    nodes.assign(1, {-1, &src});
    src.searchMark = search;

    int current = 0;
    int iterations = 0;
    // Reaching the end of the list means that nothing is left to expand. With src equal to target
    // the loop is skipped, and the path is that one waypoint.
    while (iterations < std::ssize(nodes) && nodes[current]._waypoint != _target && iterations < _maxIterations) {
        current = iterations++;
        Expand(current);
    }

    const WayPoint& last = *nodes[current]._waypoint;
    if (&last == _target) {
        if (_trace)
            Log::Info("[A*PathFinding] Path found with {} iterations", iterations);
        GetPathToNode(current, path);
        return;
    }
    if (_trace && iterations == _maxIterations) {
        Log::Info("[A*PathFinding] Too much iterations ({}): {}->{}. Last node: {}", iterations, src.name(),
                  target.name(), last.name());
    } else if (_trace) {
        Log::Info("[A*PathFinding] No path: {}->{}. Iterations: {}", src.name(), target.name(), iterations);
    }
}

void AStarWaypointPathFinder::Expand(int node)
{
    for (const Ref<WayPoint>& link : nodes[node]._waypoint->_linkedWayPoints)
        if (link && IsCandidate(*link)) {
            nodes.push_back({node, link.get()});
            // Marked on entry, not on expansion, so that two neighbours cannot both add it.
            link->searchMark = search;
        }
}

bool AStarWaypointPathFinder::IsCandidate(const WayPoint& waypoint) const
{
    // A waypoint with at most one link is entered only as the target.
    if (waypoint._linkedWayPoints.size() <= 1 && &waypoint != _target)
        return false;
    return waypoint.searchMark != search;
}

void AStarWaypointPathFinder::GetPathToNode(int node, std::vector<Ref<WayPoint>>& path) const
{
    for (; node >= 0; node = nodes[node]._prevNode)
        path.push_back(nodes[node]._waypoint);
    std::reverse(path.begin(), path.end());
}
