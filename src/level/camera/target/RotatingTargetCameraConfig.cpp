/*
 * Films the latest Zuplet to spawn from an orbit that turns with it, and goes back to the fallback
 * target on a death event, whichever Zuplet died. The events only change the base class's target;
 * its frame update then calls Follow. That sets a pivot on the target and moves the rail camera's
 * mark to the pivot's first child.
 */
#include "level/camera/target/RotatingTargetCameraConfig.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "level/LevelCommon.h"
#include "level/substates/PlayingSubstate.h"

void RotatingTargetCameraConfig::Describe(Fields<RotatingTargetCameraConfig>& fields)
{
    fields.Inherit<OffRailCameraConfig>();
    fields.Add("cameraTargetObject", &RotatingTargetCameraConfig::cameraTargetObject);
    fields.Add("cameraPosition", &RotatingTargetCameraConfig::cameraPosition);
    fields.Add("initialPoint", &RotatingTargetCameraConfig::initialPoint);
}

void RotatingTargetCameraConfig::OnCreate()
{
    OffRailCameraConfig::OnCreate();
    if (!cameraTargetObject && levelCamera())
        cameraTargetObject = object().child(0);
}

void RotatingTargetCameraConfig::OnBegin()
{
    if (const Ref<PlayingSubstate> playing = LevelCommon::playingSubstate()) {
        playing->onZupletSpawnedEvent.Subscribe(this, &RotatingTargetCameraConfig::OnZupletSpawned);
        playing->onZupletDeadEvent.Subscribe(this, &RotatingTargetCameraConfig::OnZupletDead);
    }
}

void RotatingTargetCameraConfig::OnZupletSpawned(ZupletPS4& zuplet)
{
    target = zuplet.object();
}

void RotatingTargetCameraConfig::Follow()
{
    SceneObject& seat = cameraTargetObject->child(0);
    cameraTargetObject->SetPosition(target->position());
    // The offsets add to the target's own angles: a target at yaw 90 with azimuth 30 gives the
    // pivot a local yaw of 120.
    cameraTargetObject->SetLocalEulerAngles(target->eulerAngles() + Vec3{-angle, azimuth, 0});
    seat.SetLocalPosition({0, 0, distance});
    // Read last, since the seat's world position depends on the pivot's place and angles and on
    // the distance.
    railCameraTransform->SetPosition(seat.position());
    cameraParentTransform->LookAt(target->position());
}
