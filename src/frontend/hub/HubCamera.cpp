/*
 * Frames the hub's floor and slides the camera between that framing and a position offset from it.
 * Init computes the framing from the grid, and zoom requests that come before it are dropped.
 * After that a request only records the wanted direction: the interpolator's finished event leads
 * back to ContinueZoom, which starts another move until the camera stands where the latest request
 * wants it. The post-processing fades run beside this and share no state with the zoom.
 */
#include "frontend/hub/HubCamera.h"

#include "controllers/ServerInputManager.h"
#include "engine/data/Required.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcess.h"
#include "foundation/interpolation/PositionInterpolator.h"
#include "frontend/hub/HubZupletsMenu.h"
#include "frontend/hub/grid/TiledNavMesh.h"
#include "level/camera/PostProcessFader.h"

void HubCamera::Describe(Fields<HubCamera>& fields)
{
    fields.Add("_camera", &HubCamera::_camera);
    fields.Add("_cameraTarget", &HubCamera::_cameraTarget);
    fields.Add("_camTargetHeightRange", &HubCamera::_camTargetHeightRange);
    fields.Add("_camDistanceRange", &HubCamera::_camDistanceRange);
    fields.Add("_offsetX", &HubCamera::_offsetX);
    fields.Add("_preZoomOffset", &HubCamera::_preZoomOffset);
    fields.Add("firstZupletsPostprocessingProfiles", &HubCamera::firstZupletsPostprocessingProfiles);
    fields.Add("firstZupletsPostprocessingFadeTimes", &HubCamera::firstZupletsPostprocessingFadeTimes);
    fields.Add("backToOrigPostprocessTime", &HubCamera::backToOrigPostprocessTime);
}

void HubCamera::OnCreate()
{
    _positionInterpolator = GetComponent<PositionInterpolator>();
    _positionInterpolator->onInterpolationFinishedEvent.Subscribe(this, &HubCamera::ContinueZoom);
    _postProcessFader = GetComponent<PostProcessFader>();
    // A copy of its own, so the look to return to after the intro stays as it was here, whatever
    // later happens to the component's profile.
    _originalPostProcessProfile = std::make_shared<PostProfile>();
    _originalPostProcessProfile->CopyFrom(Required(GetComponent<PostProcess>()->profile, "PostProcess.profile"));
}

void HubCamera::OnFrame()
{
    if (Input::KeyDown(KeyCode::Z))
        ZoomIn();
    else if (Input::KeyDown(KeyCode::X))
        ZoomOut();
    // The position changes during a move, so the aim has to be renewed. ContinueZoom clears both
    // flags on arrival.
    if (_zoomIn || _zoomOut)
        LookAtTarget();
}

void HubCamera::Init(float perc)
{
    _cameraTarget->SetPosition(
        _cameraTarget->position().WithY(HubZuplets::EvaluateInRange(_camTargetHeightRange, perc)));
    // Aims before the sideways shift and not again until the framing is known, because
    // FramingPosition measures along the camera's own right and forward.
    LookAtTarget();
    object().SetPosition(position() + Vec3::Right() * _offsetX);

    _camPosition = FramingPosition(*GetComponentInParents<HubZupletsMenu>()->navMesh);
    object().SetPosition(_camPosition + _preZoomOffset);
    LookAtTarget();
    _initialized = true;
    // The camera already stands at the offset position, so with nobody connected this finds no
    // distance to cover and just clears the flags.
    RequestZoom(!ServerInputManager::instance->connectedDevices.empty());
}

/// Along the line of sight, where the floor's far right corner comes to the edge of the picture.
Vec3 HubCamera::FramingPosition(const TiledNavMesh& grid) const
{
    const Vec3 halfSize = Vec3{float(grid.numColumns()), 0, float(grid.numRows())} * (grid.tileSize() / 2);
    const Vec3 toCorner = grid.position() + grid.object().TransformDirection(halfSize) - position();

    // Half the picture's width at a depth of 1. With a field of view of 60 degrees and an aspect
    // of 16:9 it is about 1.03, so a corner 8 to the side needs a distance of about 7.8. A corner
    // 12 to the side would need 11.7, but the default range stops at 10 and the corner falls
    // outside the picture.
    const float halfWidthPerDepth = std::tan(_camera->fieldOfView * kDegToRad / 2) * _camera->aspect();
    const float sideways = std::abs(Dot(toCorner, object().right())) + _offsetX / 2;
    const float distance = Clamp(sideways / halfWidthPerDepth, _camDistanceRange.x, _camDistanceRange.y);
    // The second dot product is the corner's present depth. At depth 5 and a wanted distance of
    // 7.8 the camera backs off by 2.8; at a greater depth than wanted it moves forward.
    return position() - object().forward() * (distance - Dot(toCorner, object().forward()));
}

void HubCamera::RequestZoom(bool zoomIn)
{
    if (!_initialized)
        return;
    _zoomIn = zoomIn;
    _zoomOut = !zoomIn;
    if (!_positionInterpolator->interpolating())
        ContinueZoom();
}

void HubCamera::ContinueZoom()
{
    LookAtTarget();
    const Vec3 destination = _zoomIn ? _camPosition : _camPosition + _preZoomOffset;
    // Also runs after each move. If no other request came meanwhile, the distance is zero and the
    // zoom is over; otherwise the destination has changed and a new move starts from here.
    if ((destination - position()).isZero())
        _zoomIn = _zoomOut = false;
    else
        _positionInterpolator->InterpolateTo(destination);
}

void HubCamera::LookAtTarget()
{
    object().LookAt(_cameraTarget->position());
}

void HubCamera::OnFirstZupletsStateChanged(int state)
{
    // The state indexes both lists, and at() throws beyond their end, so each list needs an entry
    // for every state that is sent.
    FadeTo(firstZupletsPostprocessingProfiles.at(state), firstZupletsPostprocessingFadeTimes.at(state));
}

void HubCamera::OnFirstZupletsAppearStart()
{
    FadeTo(_originalPostProcessProfile, backToOrigPostprocessTime);
}

void HubCamera::FadeTo(std::shared_ptr<PostProfile> profile, float time)
{
    _postProcessFader->time = time;
    _postProcessFader->FadeTo(std::move(profile));
}
