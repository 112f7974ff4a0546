/*
 * Turns lines of points and named pieces into a walkway, in two phases. Expand reads the main line
 * and its branches, lays tiles along the stretches and gathers waypoint pairs, floor runs, tile
 * stops and line ends; then it lays the tiles at the stops and merges the runs into colliders.
 * Link uses the gathered pairs and ends to connect the waypoints, so Expand must have run before
 * it. Positions are compared in world space with one small tolerance, which is how lines that
 * touch find each other.
 */
#include "authoring/Walkway.h"

#include "authoring/WalkwayStyle.h"
#include "engine/physics/BoxCollider.h"
#include "traps/Platform.h"

namespace {

constexpr float kSamePlace = 0.05f;
constexpr float kHalfTile = 0.5f;
constexpr float kFloorThickness = 0.5f;
/// From the middle of the last tile: far enough out that a walker has fallen before it gets there.
constexpr float kOverhang = 1.5f;
// Marks waypoints that belong to a walkway's tiles. Link splits a stretch at these, and the search
// for pieces skips them; points in the air go without it.
constexpr const char* kJunctionTag = "WalkwayPoint";

bool IsWord(const DataNode& item, std::string_view word)
{
    return item.isText() && item.text() == word;
}

/// How far along the line from `from` to `to` a point lies; nothing when it is off that line.
std::optional<float> PlaceOnLine(Vec3 point, Vec3 from, Vec3 to)
{
    // The place is signed and not limited to the stretch: it is negative before `from` and may
    // exceed the length, so callers check the range.
    const Vec3 direction = (to - from).normalized();
    const float place = Dot(point - from, direction);
    return Distance(from + direction * place, point) < kSamePlace ? std::optional(place) : std::nullopt;
}

/// The same, for a point between the two ends.
std::optional<float> PlaceOnStretch(Vec3 point, Vec3 from, Vec3 to)
{
    const auto place = PlaceOnLine(point, from, to);
    // The margin leaves out the ends, so a stretch is not split at its own waypoints. On one 3
    // long, places from 0.05 to 2.95 count.
    return place && *place > kSamePlace && *place < Distance(from, to) - kSamePlace ? place : std::nullopt;
}

}  // namespace

void Walkway::Describe(Fields<Walkway>& fields)
{
    fields.Add("points", &Walkway::points);
    fields.Add("branches", &Walkway::branches);
    fields.Add("style", &Walkway::style);
    fields.Add("walkableBy", &Walkway::walkableBy);
    fields.Add("oneWay", &Walkway::oneWay);
}

void Walkway::Expand()
{
    if (!style)
        style = Content::Load<WalkwayStyle>("walkways/move");
    if (object().name().empty())
        object().SetName("Walkway");
    if (!GetComponent<Platform>())
        object().AddComponent<Platform>()->_type = PlatformType::Path;

    ExpandLine(points ? points : origin().Require("points"));
    for (const DataNode& branch : branches.items())
        ExpandLine(branch);
    // The stops wait until all lines are read, because LayTile skips what a stretch has already
    // covered. It may add runs, so the colliders come last.
    for (const Vec3 position : tileStops)
        LayTile(position);
    AddColliders();
}

void Walkway::ExpandLine(const DataNode& line)
{
    const auto items = line.items();
    std::optional<Stop> previous;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool isLast = i + 1 == items.size();
        if (IsWord(items[i], "gap") || IsWord(items[i], "drop")) {
            if (!previous || isLast)
                items[i].Fail("a gap or a drop lies between two points");
            continue;
        }

        // A previous stop implies that an item came before this one, so the index i - 1 is valid.
        const bool isAfterGap = previous && IsWord(items[i - 1], "gap");
        const bool isAfterDrop = previous && IsWord(items[i - 1], "drop");
        // A line that ends after a gap ends in the air: a new waypoint there gets no tile.
        const Stop stop = ReadStop(items[i], previous ? &*previous : nullptr, isLast && isAfterGap);
        if (isAfterGap)
            ways.emplace_back(previous->departure, stop.arrival);
        else if (isAfterDrop)
            AddOverhang(*previous, stop);
        else if (previous)
            LayStretch(*previous, stop, items[i]);

        if (stop.isTile)
            tileStops.push_back(stop.arrival->position());
        if (stop.isTile && (!previous || isLast))
            ends.push_back(stop);
        previous = stop;
    }
}

Walkway::Stop Walkway::ReadStop(const DataNode& item, const Stop* previous, bool isInTheAir)
{
    if (item.isText())
        return EnterPiece(item, previous);

    const Vec3 position = object().TransformPoint((item.isMap() ? item.Require("at") : item).As<Vec3>());
    // A waypoint already in this place is reused, which is how a branch joins the line it starts
    // from.
    Ref<WayPoint> wayPoint = FindWayPoint(position, kSamePlace, false);
    // A waypoint that was found counts as a tile only by its tag, so no tile is laid on a piece's
    // own waypoint.
    const bool isTile = wayPoint ? wayPoint->object().tag() == kJunctionTag : !isInTheAir;
    if (!wayPoint)
        wayPoint = AddWayPoint(position, isInTheAir);
    if (item.isMap())
        Overlay(wayPoint->object(), item.Without("at"));
    return {wayPoint, wayPoint, isTile};
}

Walkway::Stop Walkway::EnterPiece(const DataNode& name, const Stop* previous) const
{
    const SceneObject& piece = *name.As<Ref<SceneObject>>(&object());
    if (const auto wayPoint = piece.GetComponent<WayPoint>())
        return {wayPoint, wayPoint, piece.tag() == kJunctionTag};

    const auto port = [&](std::string_view portName) {
        const Ref<SceneObject> child = piece.Find(portName);
        return child ? child->GetComponent<WayPoint>() : nullptr;
    };
    Ref<WayPoint> in = port("In");
    Ref<WayPoint> out = port("Out");
    if (!in && !out)
        name.Fail(fmt::format("\"{}\" is no waypoint and has none called In or Out", name.text()));
    if (!in || !out)
        in = out = in ? in : out;
    if (previous) {
        const Vec3 from = previous->departure->position();
        // The walkway enters at the nearer port. With the last stop at 0, In at 5 and Out at 3, it
        // arrives at Out and departs from In.
        if (Distance(out->position(), from) < Distance(in->position(), from))
            std::swap(in, out);
    }
    return {in, out, false};
}

Ref<WayPoint> Walkway::AddWayPoint(Vec3 position, bool isInTheAir)
{
    SceneObject& point = *SceneObject::Create("Point " + ToString(position), object());
    point.SetPosition(position);
    if (isInTheAir)
        point.AddComponent<Platform>()->_type = PlatformType::Void;
    else
        point.SetTag(kJunctionTag);
    const Ref<WayPoint> wayPoint = point.AddComponent<WayPoint>();
    wayPoint->_walkableBy = walkableBy;
    return wayPoint;
}

Ref<WayPoint> Walkway::FindWayPoint(Vec3 position, float within, bool ofPiecesOnly) const
{
    Ref<WayPoint> nearest;
    for (const Ref<WayPoint>& wayPoint : tree().GetComponentsInChildren<WayPoint>(Search::All)) {
        const float distance = Distance(wayPoint->position(), position);
        // Lowering `within` to each match leaves the nearest one. The comparison is strict, so of
        // two equally near the first found stays.
        if (distance < within && !(ofPiecesOnly && wayPoint->object().tag() == kJunctionTag)) {
            nearest = wayPoint;
            within = distance;
        }
    }
    return nearest;
}

void Walkway::LayStretch(const Stop& from, const Stop& to, const DataNode& source)
{
    const Vec3 start = from.departure->position();
    const Vec3 end = to.arrival->position();
    const Vec3 heading = (end - start).WithY(0).normalized();
    // The floor in between reaches from the edge of one tile or piece to the edge of the next.
    const Vec3 nearEdge = start + heading * (from.isTile ? kHalfTile : 0);
    const Vec3 farEdge = end - heading * (to.isTile ? kHalfTile : 0);
    // Measured along the level heading, so it is negative when the two tiles overlap. Tiles at 0
    // and 3 have edges at 0.5 and 2.5, a room of 2, and two tiles between them with middles at 1
    // and 2.
    const float room = Dot(farEdge - nearEdge, heading);
    const float rise = std::abs(end.y - start.y);

    if (rise < kSamePlace) {
        ways.emplace_back(from.departure, to.arrival);
        runs.push_back({start - heading * (from.isTile ? kHalfTile : 0), end + heading * (to.isTile ? kHalfTile : 0)});
    } else {
        if (rise > room * 0.75f)
            source.Fail("the ramp to this point is too steep: make it longer, or put a drop before the point");
        // Walkers follow the straight line between waypoints, so a ramp has its own at both ends.
        const Ref<WayPoint> foot = from.isTile ? AddWayPoint(nearEdge) : from.departure;
        const Ref<WayPoint> head = to.isTile ? AddWayPoint(farEdge) : to.arrival;
        // Where an end has no tile, its waypoint serves as foot or head too. That makes a pair of
        // one waypoint with itself, which Connect ignores.
        ways.insert(ways.end(), {{from.departure, foot}, {foot, head}, {head, to.arrival}});
        runs.push_back({nearEdge, farEdge});
    }

    // Tiles are stretched or squeezed to fill the room exactly: 2.6 takes three of about 0.87
    // each, and 0.3 still takes one.
    const int count = room < kSamePlace ? 0 : std::max(1, RoundToInt(room));
    for (int i = 0; i < count; ++i) {
        const Vec3 middle = Lerp(nearEdge, farEdge, (float(i) + 0.5f) / float(count));
        style->AddTile(object(), middle, (farEdge - nearEdge).normalized(), Distance(nearEdge, farEdge) / float(count),
                       true);
        laidTiles.push_back(middle);
    }
}

void Walkway::AddOverhang(const Stop& from, const Stop& to)
{
    const Vec3 start = from.departure->position();
    const Vec3 heading = (to.arrival->position() - start).WithY(0).normalized();
    // The waypoint hangs 1 beyond the tile's edge, or 1 beyond the waypoint itself where there is
    // no tile. The next stop only gives the direction; no way leads to it.
    ways.emplace_back(from.departure,
                      AddWayPoint(start + heading * (from.isTile ? kOverhang : kOverhang - kHalfTile), true));
}

void Walkway::LayTile(Vec3 position)
{
    const auto isHere = [&](Vec3 tile) { return Distance(tile, position) < kSamePlace; };
    if (std::none_of(laidTiles.begin(), laidTiles.end(), isHere)) {
        style->AddTile(object(), position, object().forward(), 1, false);
        laidTiles.push_back(position);
    }
    // A level run reaches half a tile past its stops and so covers them. A ramp's run ends at the
    // tile's edge, so a stop that joins only ramps needs a floor of its own.
    const auto covers = [&](const Run& run) { return PlaceOnStretch(position, run.from, run.to).has_value(); };
    if (std::none_of(runs.begin(), runs.end(), covers))
        runs.push_back({position - object().forward() * kHalfTile, position + object().forward() * kHalfTile});
}

void Walkway::AddColliders()
{
    // Bodies catch on the seams between boxes, so runs that continue each other become one.
    std::vector<Run> merged;
    for (const Run& run : runs) {
        // A run of no length would give the rotation below no direction.
        if (Distance(run.from, run.to) < kSamePlace)
            continue;
        if (!merged.empty()) {
            Run& last = merged.back();
            const float length = Distance(last.from, last.to);
            const auto start = PlaceOnLine(run.from, last.from, last.to);
            const auto end = PlaceOnLine(run.to, last.from, last.to);
            // The run must start on the last one and end beyond it. For stops at 0, 3 and 6, the
            // runs -0.5 to 3.5 and 2.5 to 6.5 become one from -0.5 to 6.5. Only the last run is
            // compared, so the order in which they were added matters.
            if (start && end && *start >= 0 && *start < length + kSamePlace && length < *end) {
                last.to = run.to;
                continue;
            }
        }
        merged.push_back(run);
    }

    for (const auto& [from, to] : merged) {
        SceneObject& floor = *SceneObject::Create("Floor", object());
        floor.SetTag("Walkable");
        floor.SetPose((from + to) / 2, Quat::LookRotation(to - from));
        BoxCollider& box = *floor.AddComponent<BoxCollider>();
        box.SetSize({1, kFloorThickness, Distance(from, to)});
        // Lowered by half its thickness, so the top of the box is level with the run.
        box.SetCenter({0, -kFloorThickness / 2, 0});
    }
}

void Walkway::Link()
{
    const auto wayPoints = tree().GetComponentsInChildren<WayPoint>(Search::All);
    for (const auto& [from, to] : ways) {
        // Other lines may start or end in the middle of this stretch.
        std::multimap<float, Ref<WayPoint>> junctions;
        for (const Ref<WayPoint>& wayPoint : wayPoints) {
            const auto place = PlaceOnStretch(wayPoint->position(), from->position(), to->position());
            if (place && wayPoint->object().tag() == kJunctionTag)
                junctions.emplace(*place, wayPoint);
        }
        // The map has sorted the junctions by distance, so this links a chain: with junctions at 2
        // and 4 on a way 6 long, it connects 0 to 2, 2 to 4 and 4 to 6.
        Ref<WayPoint> last = from;
        for (const auto& [place, junction] : junctions)
            Connect(std::exchange(last, junction), junction);
        Connect(last, to);
    }
    for (const Stop& end : ends)
        JoinNeighbour(end);
}

void Walkway::JoinNeighbour(const Stop& end)
{
    // An end tile's edge is half a tile from its waypoint, so this finds a piece whose waypoint
    // lies at that edge. Tagged waypoints are skipped, or the end would find itself.
    if (const auto port = FindWayPoint(end.arrival->position(), kHalfTile + kSamePlace, true)) {
        end.arrival->LinkTo(port);
        port->LinkTo(end.arrival);
    }
}

void Walkway::Connect(Ref<WayPoint> from, Ref<WayPoint> to) const
{
    if (from == to)
        return;
    // Two pieces that touch have their waypoints in one place, and a step of no length would have no direction.
    if (Distance(from->position(), to->position()) < kSamePlace) {
        // `from` takes over the onward links of `to`, and links that led back to `to` now lead to
        // `from`. The two are not linked to each other.
        const auto onwards = std::exchange(to->_linkedWayPoints, {});
        for (const Ref<WayPoint>& next : onwards) {
            from->LinkTo(next);
            std::replace(next->_linkedWayPoints.begin(), next->_linkedWayPoints.end(), to, from);
        }
        return;
    }
    from->LinkTo(to);
    if (!oneWay)
        to->LinkTo(from);
}
