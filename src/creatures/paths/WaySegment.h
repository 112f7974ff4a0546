#pragma once

#include "creatures/paths/WayPoint.h"

/// The stretch between two waypoints, in no particular direction. One without ends stands for "no segment".
struct WaySegment {
    Ref<WayPoint> wp1, wp2;

    explicit operator bool() const { return wp1 && wp2; }
    Vec3 GetAsVector() const;
    bool EquivalentTo(const WaySegment& other) const;
    bool IsActive() const;
    /// The point between the two ends that is nearest to `position`.
    Vec3 NearestPoint(Vec3 position) const;
    /// The same from the first end and the way from there to the second.
    static Vec3 NearestPoint(Vec3 start, Vec3 along, Vec3 position)
    {
        if (along.isZero())
            return start;
        return start + along * Clamp01(Dot(position - start, along) / along.sqrLength());
    }
};
