#pragma once

#include "engine/scene/Component.h"

class Character;

/// A node of the network that creatures walk along.
class WayPoint : public Component {
public:
    /// Walkers react to Exit, Spring, Arrow, Teleport and OccupyAsk; the others are only labels.
    enum class Type { Path, Spawn, Exit, PieceTube, Elevator, DoorAction, Spring, Arrow, Teleport, OccupyAsk };
    enum class WalkableBy { All, Zuplet, Virus };

    static void Describe(Fields<WayPoint>& fields);

    /// Whether this walker may head for it now.
    virtual bool isActive(Ref<Character> /*character*/) const { return _active; }

    Type type() const { return _type; }
    bool LinksTo(Ref<WayPoint> other) const;
    /// Adds a one-way link, unless it is there already.
    void LinkTo(Ref<WayPoint> other);

    /// Rises whenever a waypoint that has woken moves, once `object().WatchPose()` has been called on it, so that
    /// whoever keeps their places knows when to read them again.
    static std::uint64_t moves() { return movesSoFar; }
    void OnPoseChanged() override { ++movesSoFar; }
    void OnParentChanged() override { ++movesSoFar; }

    /// Directed links. Their order settles ties at junctions and in searches.
    std::vector<Ref<WayPoint>> _linkedWayPoints;
    Type _type = Type::Path;
    bool _active = true;
    WalkableBy _walkableBy = WalkableBy::Zuplet;
    /// It rides on a moving trap.
    bool isMobile = false;
    /// Whoever joins the network next to this waypoint is sent along link number `_forcedDirIdx`.
    bool _forceDirOnJoin = false;
    int _forcedDirIdx = 0;
    /// The number of the last search of the network that has met this waypoint.
    std::uint64_t searchMark = 0;
    /// Listed by the network when it woke.
    bool isInNetwork = false;

private:
    static inline std::uint64_t movesSoFar = 0;
};
