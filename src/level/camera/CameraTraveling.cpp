/*
 * Flies the camera along a spline when a level opens, then glides it to a start mark. Init gathers
 * the traps and may launch the flight, which a chain of routines runs one leg after another,
 * reporting to LevelCamera on the way. OnFrame works beside them: it reads the spline interpolator
 * they share to see how far the camera has come, and turns on the traps' badges in step.
 * SplineLocator stands apart and keeps a node at the point ahead of itself.
 */
#include "level/camera/CameraTraveling.h"

#include "engine/render/Camera.h"
#include "foundation/interpolation/PositionInterpolator.h"
#include "foundation/interpolation/SplineInterpolator.h"
#include "foundation/interpolation/SplinePath.h"
#include "level/camera/LevelCamera.h"
#include "level/hud/PlayerIndicator.h"
#include "traps/Trap.h"

void CameraTraveling::Describe(Fields<CameraTraveling>& fields)
{
    fields.Add("levelCamera", &CameraTraveling::levelCamera);
    fields.Add("_cameraTrans", &CameraTraveling::_cameraTrans);
    fields.Add("splinePath", &CameraTraveling::splinePath);
    fields.Add("levelStartCameraShot", &CameraTraveling::levelStartCameraShot);
    fields.Add("speed", &CameraTraveling::speed);
    fields.Add("distanceFromSpline", &CameraTraveling::distanceFromSpline);
    fields.Add("delayBeforeTraveling", &CameraTraveling::delayBeforeTraveling);
    fields.Add("delayAfterTraveling", &CameraTraveling::delayAfterTraveling);
    fields.Add("travelingToStartSpeed", &CameraTraveling::travelingToStartSpeed);
    fields.Add("indicatorsShowTime", &CameraTraveling::indicatorsShowTime);
    fields.Add("_splineTraps", &CameraTraveling::_splineTraps);
    fields.Add("showIndicatorTimes", &CameraTraveling::showIndicatorTimes);
    fields.Add("startOnInit", &CameraTraveling::startOnInit);
}

void CameraTraveling::Init()
{
    InitTrapsToShowIndicators();
    if (startOnInit)
        SplineTravel();
}

void CameraTraveling::InitTrapsToShowIndicators()
{
    for (const auto& piece : _splineTraps) {
        const Ref<Trap> trap = piece.As<Trap>();
        if (!trap)
            continue;
        // Pieces that are not traps take no index, but a trap without a badge does: for a plain
        // platform, trap A and trap B, time 0 belongs to A and time 1 to B.
        _splineIndicatorTraps.push_back(trap);
        if (trap->playerIndicator) {
            trap->playerIndicator->showWhenImIn = false;
            trap->playerIndicator->object().SetActive(false);
        }
    }
}

void CameraTraveling::SplineTravel()
{
    StartRoutine(CoSplineTravel());
}

Routine CameraTraveling::CoSplineTravel()
{
    if (splinePath && !splinePath->_pathPoints.empty())
        co_await CoFollowSpline();
    levelCamera->InitialCameraTravelingDone();
    co_await CoTravelToStart();
}

Routine CameraTraveling::CoFollowSpline()
{
    levelCamera->InitialCameraTravelingStart();
    _cameraTrans->SetPosition(splinePath->_pathPoints.front()->position() -
                              _cameraTrans->forward() * distanceFromSpline);
    splineInterpolator = _cameraTrans->GetComponent<SplineInterpolator>();
    if (!splineInterpolator) {
        Log::Error("[CameraPath] No spline interpolator found!");
        // This ends the spline leg alone; CoSplineTravel still reports the travel as done and
        // heads for the start.
        co_return;
    }
    // The time follows from the length, which keeps the speed the same on long and short paths: 60
    // units at speed 3 take 20 seconds.
    splineInterpolator->_interpolationTime = splinePath->length() / speed;
    splineInterpolator->backOffset = distanceFromSpline;

    co_await EndOfFrame();
    co_await Seconds(delayBeforeTraveling);
    splineInterpolator->InterpolateOnSpline(splinePath);
    co_await While([this] { return splineInterpolator->interpolating(); });
}

Routine CameraTraveling::CoTravelToStart()
{
    co_await Seconds(delayAfterTraveling);
    Destroy(_cameraTrans->GetComponent<SplineInterpolator>());

    const Ref<PositionInterpolator> glide = _cameraTrans->GetComponent<PositionInterpolator>();
    const Vec3 start = levelStartCameraShot->position();
    glide->_interpolationTime = Distance(_cameraTrans->position(), start) / travelingToStartSpeed;
    glide->InterpolateTo(start);
    // The position was read above because the mark goes away here.
    Destroy(levelStartCameraShot->object());
    co_await While([glide] { return glide && glide->interpolating(); });
    levelCamera->OnFinishCameraTraveling();
}

void CameraTraveling::OnFrame()
{
    // The index moves by one a frame, so times 0.2 and 0.5 that are both passed at 0.55 show their
    // badges in two successive frames. The times have to rise, since a later one waits for those
    // before it. The smaller of the two sizes guards against a missing time or trap.
    if (!splineInterpolator || !splineInterpolator->interpolating() ||
        indicatorTrapIdx >= std::min(showIndicatorTimes.size(), _splineIndicatorTraps.size()) ||
        splineInterpolator->GetNormalizedPositionAtCurve() < showIndicatorTimes[indicatorTrapIdx])
        return;
    if (const Ref<PlayerIndicator> badge = _splineIndicatorTraps[indicatorTrapIdx++]->playerIndicator) {
        badge->object().SetActive(true);
        badge->ShowAndHide(indicatorsShowTime);
    }
}

void SplineLocator::Describe(Fields<SplineLocator>& fields)
{
    fields.Add("cameraTraveling", &SplineLocator::cameraTraveling);
}

void SplineLocator::OnBegin()
{
    node = SceneObject::Create("node");
}

void SplineLocator::OnFrame()
{
    node->SetPosition(position() + object().forward() * cameraTraveling->distanceFromSpline);
}
