/*
 * Lays a spline as a row of points between a power-up and its teleport target, bent by two curves.
 * Setting `Execute` asks for it: OnFrame takes the request and checks the setup, then Rebuild
 * replaces the old points with those from CreatePoint and refreshes the path once all are in
 * place.
 */
#include "traps/items/PowerUpTeleportSplineGenerator.h"

#include "foundation/interpolation/SplinePath.h"

void PowerUpTeleportSplineGenerator::Describe(Fields<PowerUpTeleportSplineGenerator>& fields)
{
    using Self = PowerUpTeleportSplineGenerator;
    fields.Add("Execute", &Self::Execute);
    fields.Add("numPointsToGenerateSpline", &Self::numPointsToGenerateSpline);
    fields.Add("curveUp", &Self::curveUp);
    fields.Add("curveUpL", &Self::curveUpL);
    fields.Add("curveRight", &Self::curveRight);
    fields.Add("curveRightL", &Self::curveRightL);
    fields.Add("splinePath", &Self::splinePath);
    fields.Add("powerUpTransform", &Self::powerUpTransform);
    fields.Add("teleportTransform", &Self::teleportTransform);
}

void PowerUpTeleportSplineGenerator::OnFrame()
{
    // The exchange clears the request even when the check below fails, so a wrong setup logs one
    // warning per request and not one per frame.
    if (!std::exchange(Execute, false))
        return;
    if (splinePath && powerUpTransform && teleportTransform && numPointsToGenerateSpline > 1)
        Rebuild();
    else
        Log::Warning("{}: a flight path needs a spline, both of its ends and two points", object().path());
}

void PowerUpTeleportSplineGenerator::Rebuild()
{
    for (const Ref<SceneObject>& point : std::exchange(splinePath->_pathPoints, {}))
        DestroyNow(point);
    for (int i = 0; i < numPointsToGenerateSpline; ++i)
        splinePath->_pathPoints.push_back(CreatePoint(i));
    splinePath->Refresh();
}

Ref<SceneObject> PowerUpTeleportSplineGenerator::CreatePoint(int index) const
{
    const SceneObject& from = *powerUpTransform;
    const SceneObject& to = *teleportTransform;
    // Runs from 0 to 1 with both ends included: five points give 0, 0.25, 0.5, 0.75 and 1. OnFrame
    // insists on more than one point because a single one would divide by zero here.
    const float s = static_cast<float>(index) / static_cast<float>(numPointsToGenerateSpline - 1);
    // A curve value of 0.5 with a length of 10 shifts the point by 5. The path meets both ends
    // exactly only if the curves are 0 at 0 and at 1.
    const Vec3 bow =
        from.up() * (curveUp.Evaluate(s) * curveUpL) + from.right() * (curveRight.Evaluate(s) * curveRightL);

    const Ref<SceneObject> point = SceneObject::Create(fmt::format("SplinePoint{}", index), splinePath->object());
    point->SetPose(Lerp(from.position(), to.position(), s) + bow,
                   Quat::LookRotation(Lerp(from.forward(), to.forward(), s)));
    return point;
}
