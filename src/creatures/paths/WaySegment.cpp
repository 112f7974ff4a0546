/*
 * Answers questions about the line between two waypoints from their current positions and flags.
 */
#include "creatures/paths/WaySegment.h"

Vec3 WaySegment::GetAsVector() const
{
    return wp2->position() - wp1->position();
}

bool WaySegment::EquivalentTo(const WaySegment& other) const
{
    // An empty `other` matches nothing, so two empty segments are not equivalent.
    return other && ((wp1 == other.wp1 && wp2 == other.wp2) || (wp1 == other.wp2 && wp2 == other.wp1));
}

bool WaySegment::IsActive() const
{
    if (!*this) {
        Log::Error("Segment has null waypoints!");
        return false;
    }
    // Reads the `_active` flag and not `isActive`, so a reservation on a spring does not close the
    // segment.
    return wp1->enabled() && wp2->enabled() && wp1->_active && wp2->_active;
}

Vec3 WaySegment::NearestPoint(Vec3 position) const
{
    const Vec3 start = wp1->position();
    return NearestPoint(start, wp2->position() - start, position);
}
