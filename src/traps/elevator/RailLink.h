#pragma once

#include "engine/scene/Component.h"

class Character;
class WayPoint;

/// A stop on an elevator's rail.
class RailLink final : public Component {
public:
    /// It is an end of the rail.
    bool IsOneWay() const;
    /// The landing waypoint that lies straight ahead of the creature; empty when none does.
    Ref<WayPoint> GetBestWayPoint(const Character& character) const;
};
