#pragma once

#include "creatures/paths/WayPoint.h"

/// Finds the route with the fewest links between two waypoints.
class AStarWaypointPathFinder {
public:
    static constexpr int _maxIterations = 500;

    /// Both ends included; empty when there is no route.
    std::vector<Ref<WayPoint>> FindPath(WayPoint& src, WayPoint& target);
    /// The same into `path`, whose storage is kept.
    void FindPath(WayPoint& src, WayPoint& target, std::vector<Ref<WayPoint>>& path);

    bool _trace = false;

private:
    struct Node {
        int _prevNode;  // index into `nodes`, -1 for the start
        WayPoint* _waypoint;
    };

    void Expand(int node);
    bool IsCandidate(const WayPoint& waypoint) const;
    void GetPathToNode(int node, std::vector<Ref<WayPoint>>& path) const;

    // With equal steps and no heuristic the open list is a queue, so one list serves: the closed nodes, then the open.
    std::vector<Node> nodes;
    const WayPoint* _target = nullptr;
    /// This search's number, which marks the waypoints already in `nodes`, so that a search need not look through
    /// them for each link. Counted over all searches, since the waypoints may be met by more than one finder.
    std::uint64_t search = 0;
    static inline std::uint64_t searches = 0;
};
