/*
 * Copies a tracked object's position or angles late in the frame, mixing them axis by axis with a
 * fallback. Without a tracked object nothing is written.
 */
#include "foundation/interpolation/Trackers.h"

void Tracker::Describe(Fields<Tracker>& fields)
{
    fields.Add("_trackedTrans", &Tracker::_trackedTrans);
    fields.Add("_trackX", &Tracker::_trackX);
    fields.Add("_trackY", &Tracker::_trackY);
    fields.Add("_trackZ", &Tracker::_trackZ);
}

Vec3 Tracker::PickAxes(Vec3 tracked, Vec3 otherwise) const
{
    return {_trackX ? tracked.x : otherwise.x, _trackY ? tracked.y : otherwise.y, _trackZ ? tracked.z : otherwise.z};
}

void PositionTracker::Describe(Fields<PositionTracker>& fields)
{
    fields.Inherit<Tracker>();
    fields.Add("offset", &PositionTracker::offset);
}

void PositionTracker::OnLateFrame()
{
    // The offset turns with the tracked object, but the axes are picked afterwards in world space:
    // with _trackY off, the object keeps its own world height.
    if (_trackedTrans)
        object().SetPosition(
            PickAxes(_trackedTrans->position() + _trackedTrans->TransformDirection(offset), position()));
}

void RotationTracker::Describe(Fields<RotationTracker>& fields)
{
    fields.Inherit<Tracker>();
    fields.Add("eulerOffset", &RotationTracker::eulerOffset);
}

void RotationTracker::OnLateFrame()
{
    // The offset is added angle by angle, not composed as a rotation.
    if (_trackedTrans)
        object().SetEulerAngles(PickAxes(_trackedTrans->eulerAngles() + eulerOffset, Vec3::Zero()));
}
