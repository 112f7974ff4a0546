/*
 * Registers the waypoint's fields by name and adds outgoing links without repeating one.
 */
#include "creatures/paths/WayPoint.h"

void WayPoint::Describe(Fields<WayPoint>& fields)
{
    fields.Add("_linkedWayPoints", &WayPoint::_linkedWayPoints);
    fields.Add("_type", &WayPoint::_type);
    fields.Add("_active", &WayPoint::_active);
    fields.Add("_walkableBy", &WayPoint::_walkableBy);
    fields.Add("isMobile", &WayPoint::isMobile);
    fields.Add("_forceDirOnJoin", &WayPoint::_forceDirOnJoin);
    fields.Add("_forcedDirIdx", &WayPoint::_forcedDirIdx);
}

bool WayPoint::LinksTo(Ref<WayPoint> other) const
{
    return std::find(_linkedWayPoints.begin(), _linkedWayPoints.end(), other) != _linkedWayPoints.end();
}

void WayPoint::LinkTo(Ref<WayPoint> other)
{
    // Appending leaves earlier links at their numbers, which `_forcedDirIdx` relies on. The other
    // waypoint's own links stay untouched.
    if (!LinksTo(other))
        _linkedWayPoints.push_back(other);
}
