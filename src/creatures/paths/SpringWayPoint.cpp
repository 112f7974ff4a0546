/*
 * Keeps a reserved spring waypoint inactive for everyone but its holder.
 */
#include "creatures/paths/SpringWayPoint.h"

bool SpringWayPoint::isActive(Ref<Character> asking) const
{
    return WayPoint::isActive(asking) && (!character || character == asking);
}
