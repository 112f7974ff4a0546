#pragma once

#include "creatures/paths/WayPoint.h"
#include "engine/scene/Expander.h"

class WalkwayStyle;

/// Turns lines of points into floating floor, its colliders and linked waypoints. docs/creatures.md has the format.
class Walkway final : public Expander {
public:
    static void Describe(Fields<Walkway>& fields);

    void Expand() override;
    void Link() override;

private:
    /// One point of a line: a tile of this walkway, or a piece such as a trap, which is entered and left at its edges.
    struct Stop {
        Ref<WayPoint> arrival, departure;
        bool isTile = true;
    };

    /// A straight piece of floor, along the middle of its surface.
    struct Run {
        Vec3 from, to;
    };

    void ExpandLine(const DataNode& line);
    Stop ReadStop(const DataNode& item, const Stop* previous, bool isInTheAir);
    Stop EnterPiece(const DataNode& name, const Stop* previous) const;
    Ref<WayPoint> AddWayPoint(Vec3 position, bool isInTheAir = false);
    Ref<WayPoint> FindWayPoint(Vec3 position, float within, bool ofPiecesOnly) const;
    void JoinNeighbour(const Stop& end);

    void LayTile(Vec3 position);
    void LayStretch(const Stop& from, const Stop& to, const DataNode& source);
    void AddOverhang(const Stop& from, const Stop& to);
    void AddColliders();
    void Connect(Ref<WayPoint> from, Ref<WayPoint> to) const;

    DataNode points;
    DataNode branches;
    std::shared_ptr<WalkwayStyle> style;
    WayPoint::WalkableBy walkableBy = WayPoint::WalkableBy::All;
    bool oneWay = false;

    std::vector<std::pair<Ref<WayPoint>, Ref<WayPoint>>> ways;
    std::vector<Stop> ends;
    std::vector<Run> runs;
    std::vector<Vec3> tileStops;
    std::vector<Vec3> laidTiles;
};
