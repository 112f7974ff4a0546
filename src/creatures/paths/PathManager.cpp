/*
 * Turns the links between a level's waypoints into a list of segments at creation, then answers
 * where the network is nearest, which branch to take at a junction and which way leads from one
 * waypoint to another. The nearest-point search works on cached places, kept index for index
 * beside the segments and read again when the count of waypoint moves has changed. Choices of a
 * single waypoint share one eligibility test, while whole ways are left to the A* search.
 */
#include "creatures/paths/PathManager.h"

#include "engine/scene/Scenes.h"
#include "frontend/tools/LevelDebugger.h"

namespace {

/// Larger for a branch that lies further to the right of the walk direction.
float Rightness(Vec2 branch, Vec2 direction)
{
    // The sign is that of the planar cross product. Facing (0, 1), a branch along (1, 0) gives 1 *
    // 1 - 0 * 0 = 1 and so +90, while (-1, 0) gives -90.
    return Angle(branch, direction) * Sign(branch.x * direction.y - branch.y * direction.x);
}

bool HasLinkWithin(const WayPoint& wp, Vec3 dir, float degrees)
{
    return std::any_of(wp._linkedWayPoints.begin(), wp._linkedWayPoints.end(), [&](const Ref<WayPoint>& link) {
        return link && Angle(link->position() - wp.position(), dir) < degrees;
    });
}

}  // namespace

void PathManager::OnCreate()
{
    _allWayPoints = Scenes::FindAll<WayPoint>();

    bool hasNullLink = false;
    for (const Ref<WayPoint>& wayPoint : _allWayPoints) {
        for (const Ref<WayPoint>& link : wayPoint->_linkedWayPoints) {
            if (link) {
                AddSegment({wayPoint, link});
            } else {
                Log::Warning("Null linked WP at {}", wayPoint->object().path());
                LevelDebugger::Get()->AddWarnLabel("Null linked WP", wayPoint->position());
                hasNullLink = true;
            }
        }
    }
    if (hasNullLink) {
        Log::Error("Null Waypoints found. NO NULL WAYPOINTS ALLOWED AT THIS POINT.");
        // Comes after the loop, which needs the null entries still in place to report who holds
        // them. The segments stay valid, since cleaning drops just null and repeated links.
        CleanLinks();
    }
    // PathMapper relies on this mark: it compares the links of listed waypoints, and searches ways
    // from or through unmarked ones anew.
    for (const Ref<WayPoint>& wayPoint : _allWayPoints)
        wayPoint->isInNetwork = true;
    // An inactive waypoint is not listed, but may still end a segment.
    for (const WaySegment& segment : _segments) {
        segment.wp1->object().WatchPose();
        segment.wp2->object().WatchPose();
    }
}

void PathManager::AddSegment(const WaySegment& segment)
{
    const auto isSame = [&](const WaySegment& known) { return known.EquivalentTo(segment); };
    if (std::none_of(_segments.begin(), _segments.end(), isSame))
        _segments.push_back(segment);
}

void PathManager::CleanLinks()
{
    int nulls = 0;
    int duplicates = 0;
    for (const Ref<WayPoint>& wayPoint : _allWayPoints) {
        for (const Ref<WayPoint>& link : std::exchange(wayPoint->_linkedWayPoints, {}))
            if (!link)
                ++nulls;
            else if (wayPoint->LinksTo(link))
                ++duplicates;
            else
                wayPoint->LinkTo(link);
    }
    if (nulls > 0)
        Log::Info("Fixed {} null links.", nulls);
    if (duplicates > 0)
        Log::Info("Fixed {} duplicated links.", duplicates);
}

PathManager::SegmentPlace PathManager::PlaceOf(const WaySegment& segment) const
{
    SegmentPlace place;
    if (!segment)
        return place;
    place.start = segment.wp1->position();
    const Vec3 end = segment.wp2->position();
    place.along = end - place.start;
    place.low = Min(place.start, end);
    place.high = Max(place.start, end);
    place.hasEnds = true;
    place.isRead = segment.wp1->hasWoken() && segment.wp2->hasWoken();
    return place;
}

void PathManager::ReadPlaces() const
{
    // If nothing has moved, just the segments still unread are read again; otherwise the whole
    // list is. Const searches write these caches, so two of them must not overlap on different
    // threads.
    if (_havePlaces && _placesAtMove == WayPoint::moves()) {
        if (_unreadPlaces == 0)
            return;
        _unreadPlaces = 0;
        for (std::size_t i = 0; i < _segments.size(); ++i)
            if (!_places[i].isRead) {
                _places[i] = PlaceOf(_segments[i]);
                _unreadPlaces += _places[i].isRead ? 0 : 1;
            }
        return;
    }
    // Reading the places refreshes the ends' poses, so that their next move is heard.
    _places.resize(_segments.size());
    _unreadPlaces = 0;
    for (std::size_t i = 0; i < _segments.size(); ++i) {
        _places[i] = PlaceOf(_segments[i]);
        _unreadPlaces += _places[i].isRead ? 0 : 1;
    }
    // Taken after the loop, so that a rise in the count caused by the reading itself would not set
    // off another full pass.
    _placesAtMove = WayPoint::moves();
    _havePlaces = true;
}

// A guess yields an upper bound, then a scan in index order skips what lies beyond it. With
// nothing eligible the point is pos itself, so callers have to test the segment.
PathManager::NearestPoint PathManager::GetNearestWaySegmentAndPoint(Vec3 pos, WayPoint::WalkableBy walkableBy,
                                                                    std::size_t near) const
{
    ReadPlaces();
    // How far the box around a segment lies, squared: no point of the segment is nearer.
    const auto boxDistance = [pos](const SegmentPlace& place) {
        // The distance outside the box on each axis, or 0 within it. For a box from 0 to 4 and pos
        // at 6 it is max(0 - 6, 6 - 4, 0) = 2. An unbounded box gives 0.
        const Vec3 outside = Max(Max(place.low - pos, pos - place.high), Vec3{});
        return outside.sqrLength();
    };
    // Rounding can put a segment's nearest point a little outside its box, so only a segment whose box lies clearly
    // further than the nearest found so far is passed over. The answer is the first of the nearest, as in a plain scan.
    const float slack = 1e-2f + 1e-5f * std::max({std::abs(pos.x), std::abs(pos.y), std::abs(pos.z)});
    // Slack widens the plain distance, not its square. With a largest coordinate of 100 it is
    // 0.011, so a best of 4 gives a limit of 2.011 squared, about 4.044.
    const auto beyond = [slack](float best) {
        const float reach = std::sqrt(best) + slack;
        return reach * reach;
    };
    const auto isEligible = [walkableBy](const WaySegment& segment) {
        return segment.IsActive() && (IsWalkableBy(*segment.wp1, walkableBy) || IsWalkableBy(*segment.wp2, walkableBy));
    };

    // A first guess bounds the scan from the start: the segment named, or else the one whose box is nearest. Any
    // eligible segment's distance is at least the nearest's, so the scan passes over no segment that could win.
    float bound = std::numeric_limits<float>::infinity();
    // The range test has to come first, since near may be kNoSegment. The segment is tested
    // besides its cached place, as an end can be lost after the reading.
    const bool isNearUsable =
        near < _segments.size() && _places[near].hasEnds && _segments[near] && isEligible(_segments[near]);
    std::size_t guess = isNearUsable ? near : _segments.size();
    if (!isNearUsable) {
        float guessBox = bound;
        for (std::size_t i = 0; i < _segments.size(); ++i)
            if (const float box = boxDistance(_places[i]); _places[i].hasEnds && box < guessBox) {
                guess = i;
                guessBox = box;
            }
    }
    if (guess < _segments.size() && (isNearUsable || isEligible(_segments[guess]))) {
        const SegmentPlace& place = _places[guess];
        bound = (WaySegment::NearestPoint(place.start, place.along, pos) - pos).sqrLength();
    }
    float skipBeyond = beyond(bound);

    // The guess merely limits the scan and is not entered as the answer. If segments 3 and 7 are
    // equally near and the hint is 7, the strict comparison below still settles on 3.
    NearestPoint nearest{{}, pos};
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < _segments.size(); ++i) {
        const SegmentPlace& place = _places[i];
        const WaySegment& segment = _segments[i];
        if (boxDistance(place) > skipBeyond || !isEligible(segment))
            continue;
        const Vec3 point = WaySegment::NearestPoint(place.start, place.along, pos);
        if (const float distance = (point - pos).sqrLength(); distance < best) {
            nearest = {segment, point, i};
            best = distance;
            if (best < bound) {
                bound = best;
                skipBeyond = beyond(bound);
            }
        }
    }
    return nearest;
}

Ref<WayPoint> PathManager::GetNextWayPoint(const WayPoint& currWayPoint, Vec3 currDir,
                                           WayPoint::WalkableBy walkOverWayPointType, Ref<Character> character,
                                           bool trace) const
{
    if (trace)
        Log::Info("-----Getting next waypoint in dir {} from WP {}", ToString(currDir), currWayPoint.name());

    const Vec3 here = currWayPoint.position();
    Ref<WayPoint> best;
    float bestAngle = std::numeric_limits<float>::infinity();
    float bestRightness = 0;
    for (const Ref<WayPoint>& link : currWayPoint._linkedWayPoints) {
        // No height limit applies between linked waypoints. The way back is not excluded either:
        // it loses by its large angle, and is returned when nothing else is eligible.
        if (!IsElegible(link, here, walkOverWayPointType, false, character))
            continue;
        const Vec3 offset = link->position() - here;
        const float angle = Angle(offset.xz(), currDir.xz());
        const float rightness = Rightness(offset.xz(), currDir.xz());
        // The first eligible link beats the infinite start. After a link 5 degrees to the left,
        // one 12 degrees to the right is not straighter (12 < -5 fails) but ties (12 <= 15), and
        // wins with a rightness of 12 over -5. Its angle is then the measure for the next link.
        const bool isStraighter = angle < bestAngle - _angleThreshold;
        const bool ties = !isStraighter && angle <= bestAngle + _angleThreshold;
        if (trace) {
            Log::Info("--Checking wp {} in dir {}", link->name(), ToString(offset));
            if (isStraighter || ties)
                Log::Info("{}", isStraighter ? "Is Candidate" : "Is Better Candidate in same angle");
        }
        if (isStraighter || (ties && bestRightness < rightness)) {
            best = link;
            bestAngle = angle;
            bestRightness = rightness;
        }
    }
    return best;
}

Ref<WayPoint> PathManager::GetNearestWayPoint(Vec3 point, WayPoint::WalkableBy walkOverWayPointType,
                                              Ref<Character> character) const
{
    Ref<WayPoint> nearest;
    for (const Ref<WayPoint>& wayPoint : _allWayPoints)
        if (IsElegible(wayPoint, point, walkOverWayPointType, true, character) &&
            (!nearest || Distance(wayPoint->position(), point) < Distance(nearest->position(), point)))
            nearest = wayPoint;
    return nearest;
}

std::vector<Ref<WayPoint>> PathManager::GetWay(WayPoint& from, WayPoint& to)
{
    return astarWPPathFinder.FindPath(from, to);
}

void PathManager::GetWay(WayPoint& from, WayPoint& to, std::vector<Ref<WayPoint>>& way)
{
    astarWPPathFinder.FindPath(from, to, way);
}

std::vector<Ref<WayPoint>> PathManager::GetSourceWaypointsOf(Ref<WayPoint> targetWP) const
{
    std::vector<Ref<WayPoint>> sources;
    // Links run one way, so the sources are found by asking the whole list.
    std::copy_if(_allWayPoints.begin(), _allWayPoints.end(), std::back_inserter(sources),
                 [&](const Ref<WayPoint>& wayPoint) { return wayPoint && wayPoint->LinksTo(targetWP); });
    return sources;
}

bool PathManager::IsElegible(Ref<WayPoint> wp, Vec3 fromPos, WayPoint::WalkableBy walkOverWayPointType, bool joininPath,
                             Ref<Character> character)
{
    if (!wp || !wp->isActive(character) || !wp->object().activeInHierarchy())
        return false;
    // The height test is strict and applies just to joining: from height 0, a waypoint at 0.9 can
    // be joined and one at 1 cannot.
    return IsWalkableBy(*wp, walkOverWayPointType) &&
           (!joininPath || std::abs(wp->position().y - fromPos.y) < _maxHightBetweenWayPoints);
}

bool PathManager::IsWalkableBy(const WayPoint& wp, WayPoint::WalkableBy walkOverWayPointType)
{
    constexpr auto all = WayPoint::WalkableBy::All;
    return wp._walkableBy == all || walkOverWayPointType == all || wp._walkableBy == walkOverWayPointType;
}

bool PathManager::WayPointIsDeadEnd(const WayPoint& wp)
{
    // Counts the links that lead away, however many lead here.
    return wp._linkedWayPoints.size() < 2;
}

bool PathManager::WayPointHasLinkInDir(const WayPoint& wp, Vec3 dir)
{
    return HasLinkWithin(wp, dir, 0.001f);
}

bool PathManager::WayPointHasPerpendicularLinkInDir(const WayPoint& wp, Vec3 dir)
{
    // Just short of a right angle: a link at 45 degrees to dir passes, one at exactly 90 does not.
    return HasLinkWithin(wp, dir, 89.999f);
}
