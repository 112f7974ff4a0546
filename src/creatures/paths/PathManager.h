#pragma once

#include "creatures/paths/AStarWaypointPathFinder.h"
#include "creatures/paths/WaySegment.h"

/// The waypoint network of a level: where to join it, which branch to take, and how to get from here to there.
class PathManager final : public Component {
public:
    /// The largest difference in height at which a walker can join a waypoint.
    static constexpr float _maxHightBetweenWayPoints = 1;
    /// Branches within this many degrees of each other tie, and the right-hand one wins.
    static constexpr float _angleThreshold = 10;

    static constexpr std::size_t kNoSegment = std::numeric_limits<std::size_t>::max();

    struct NearestPoint {
        WaySegment segment;  // without ends when nothing is walkable
        Vec3 point;
        std::size_t index = kNoSegment;  // the segment's place in `segments()`
    };

    void OnCreate() override;

    /// `near` names a segment that is likely near, such as the one found last time from close by: the search starts
    /// from it, which saves a pass over the network. It only bounds the search, so the answer is the same whatever it
    /// is.
    NearestPoint GetNearestWaySegmentAndPoint(Vec3 pos, WayPoint::WalkableBy walkableBy,
                                              std::size_t near = kNoSegment) const;
    /// The straightest eligible link of a junction; empty when there is none.
    Ref<WayPoint> GetNextWayPoint(const WayPoint& currWayPoint, Vec3 currDir, WayPoint::WalkableBy walkOverWayPointType,
                                  Ref<Character> character, bool trace = false) const;
    Ref<WayPoint> GetNearestWayPoint(Vec3 point, WayPoint::WalkableBy walkOverWayPointType,
                                     Ref<Character> character) const;
    std::vector<Ref<WayPoint>> GetWay(WayPoint& from, WayPoint& to);
    /// The same into `way`, whose storage is kept.
    void GetWay(WayPoint& from, WayPoint& to, std::vector<Ref<WayPoint>>& way);
    /// The waypoints that link to this one.
    std::vector<Ref<WayPoint>> GetSourceWaypointsOf(Ref<WayPoint> targetWP) const;

    static bool IsElegible(Ref<WayPoint> wp, Vec3 fromPos, WayPoint::WalkableBy walkOverWayPointType, bool joininPath,
                           Ref<Character> character);
    static bool IsWalkableBy(const WayPoint& wp, WayPoint::WalkableBy walkOverWayPointType);
    static bool WayPointIsDeadEnd(const WayPoint& wp);
    static bool WayPointHasLinkInDir(const WayPoint& wp, Vec3 dir);
    static bool WayPointHasPerpendicularLinkInDir(const WayPoint& wp, Vec3 dir);

    const std::vector<Ref<WayPoint>>& allWayPoints() const { return _allWayPoints; }
    const std::vector<WaySegment>& segments() const { return _segments; }

private:
    /// Where a segment lies, as its ends were when last read. A segment with an end that has not woken yet hears
    /// nothing of its moves, and so is read afresh each time; one that has lost an end has a box that is everywhere.
    struct SegmentPlace {
        Vec3 start, along;
        Vec3 low = Vec3::One() * -std::numeric_limits<float>::infinity();
        Vec3 high = Vec3::One() * std::numeric_limits<float>::infinity();
        bool hasEnds = false;
        bool isRead = false;
    };

    void AddSegment(const WaySegment& segment);
    void CleanLinks();
    void ReadPlaces() const;
    SegmentPlace PlaceOf(const WaySegment& segment) const;

    std::vector<Ref<WayPoint>> _allWayPoints;
    std::vector<WaySegment> _segments;
    // Every walker looks for its nearest segment each step, and most of the network stands still: the ends' places
    // are read again only after a waypoint has moved.
    mutable std::vector<SegmentPlace> _places;
    mutable std::uint64_t _placesAtMove = 0;
    mutable bool _havePlaces = false;
    // Those that have to be read again at each search, since an end of theirs has not woken.
    mutable std::size_t _unreadPlaces = 0;
    AStarWaypointPathFinder astarWPPathFinder;
};
