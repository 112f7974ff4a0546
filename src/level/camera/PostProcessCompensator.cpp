/*
 * Shifts the fog by the distance this object has moved along its own forward direction, measured
 * from where the camera stood at creation, and keeps the fog's depth.
 */
#include "level/camera/PostProcessCompensator.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"

void PostProcessCompensator::Describe(Fields<PostProcessCompensator>& fields)
{
    fields.Add("_camera", &PostProcessCompensator::_camera);
    fields.Add("_drawGizmos", &PostProcessCompensator::_drawGizmos);
}

void PostProcessCompensator::OnCreate()
{
    if (!_camera)
        _camera = Camera::main();
    if (!_camera) {
        Log::Error("[PostProcessCompensator] No reference camera assigned.");
        return;
    }
    const Fog& fog = Atmosphere::current().fog;
    _initialPos = _camera->position();
    _initialFogDist = fog.start;
    _fogRange = fog.end - fog.start;
}

void PostProcessCompensator::OnLateFrame()
{
    if (!_camera)
        return;
    // The camera looks down, so it rises as it backs away.
    const Vec3 dolly = Project(position() - _initialPos, object().forward());
    Fog& fog = Atmosphere::current().fog;
    // With a first start of 20, a range of 30 and a move of 5, the fog runs from 25 to 55 if the
    // move rises and from 15 to 45 if it sinks.
    fog.start = _initialFogDist + dolly.length() * Sign(dolly.y);
    fog.end = fog.start + _fogRange;
}
