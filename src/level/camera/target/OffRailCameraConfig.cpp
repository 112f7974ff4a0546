/*
 * Takes the parts of the camera rig from the level's rail camera at creation, removes that
 * component and then drives the rig itself. In each frame with a target and an active playing
 * substate it sets the spring and calls Follow, in which a derived class places the rig.
 */
#include "level/camera/target/OffRailCameraConfig.h"

#include "engine/physics/SpringJoint.h"
#include "level/LevelCommon.h"
#include "level/camera/LevelCamera.h"
#include "level/camera/RailCamera.h"
#include "level/substates/PlayingSubstate.h"

void OffRailCameraConfig::Describe(Fields<OffRailCameraConfig>& fields)
{
    fields.Add("target", &OffRailCameraConfig::target);
    fields.Add("fallbackTarget", &OffRailCameraConfig::fallbackTarget);
    fields.Add("distance", &OffRailCameraConfig::distance);
    fields.Add("angle", &OffRailCameraConfig::angle);
    fields.Add("azimuth", &OffRailCameraConfig::azimuth);
    fields.Add("springValue", &OffRailCameraConfig::springValue);
    fields.Add("railCamera", &OffRailCameraConfig::railCamera);
    fields.Add("springJoint", &OffRailCameraConfig::springJoint);
    fields.Add("railCameraTransform", &OffRailCameraConfig::railCameraTransform);
    fields.Add("cameraParentTransform", &OffRailCameraConfig::cameraParentTransform);
}

void OffRailCameraConfig::OnCreate()
{
    CameraConfig::OnCreate();
    if (!levelCamera())
        return;
    // References that are already set are kept. The others are read from the rail camera, so these
    // steps must come before it is destroyed below.
    if (!railCamera)
        railCamera = levelCamera()->GetComponentInChildren<RailCamera>(Search::All);
    if (!springJoint)
        springJoint = railCamera->springJoint;
    if (!railCameraTransform)
        railCameraTransform = railCamera->object();
    if (!cameraParentTransform)
        cameraParentTransform = railCamera->object().parent()->child(1);
    // Only the component goes. Its scene object stays, and serves as railCameraTransform unless
    // another was set.
    DestroyNow(Ref<Component>(railCamera));
}

void OffRailCameraConfig::OnFrame()
{
    const Ref<PlayingSubstate> playing = LevelCommon::playingSubstate();
    if (!target || !railCameraTransform || !playing || !playing->object().activeSelf())
        return;
    springJoint->SetSpring(springValue);
    Follow();
}
