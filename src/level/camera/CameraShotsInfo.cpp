/*
 * Records the pose of the rail camera as the start of the travel or of play, and writes the
 * recorded poses back onto the camera set and the level's start camera. FindReferences has to run
 * first, since the other steps work on the objects it looks up by name. Rotations are kept as
 * Euler angles and become quaternions only when applied.
 */
#include "level/camera/CameraShotsInfo.h"

#include "engine/scene/Scenes.h"

namespace {

// Returns what it is given, so that a caller can test and warn in one condition.
bool Found(bool isThere)
{
    if (!isThere)
        Log::Warning("CameraShotsInfo: Camera not Found!");
    return isThere;
}

void StorePose(const Ref<SceneObject>& camera, Vec3& position, Vec3& angles)
{
    // A missing camera leaves the stored pose as it was instead of clearing it.
    if (!Found(static_cast<bool>(camera)))
        return;
    position = camera->position();
    angles = camera->eulerAngles();
}

}  // namespace

void CameraShotsInfo::Describe(Fields<CameraShotsInfo>& fields)
{
    fields.Add("cameraTravellingStartPos", &CameraShotsInfo::cameraTravellingStartPos);
    fields.Add("cameraTravellingStartRot", &CameraShotsInfo::cameraTravellingStartRot);
    fields.Add("cameraGameStartPos", &CameraShotsInfo::cameraGameStartPos);
    fields.Add("cameraGameStartRot", &CameraShotsInfo::cameraGameStartRot);
    fields.Add("travelingTime", &CameraShotsInfo::travelingTime);
}

void CameraShotsInfo::FindReferences()
{
    cameraSet = Scenes::FindObject(CAMERA_SET);
    railCamera = Scenes::FindObject(RAIL_CAMERA);
    cameraParent = Scenes::FindObject(CAMERA_PARENT);
    const Ref<SceneObject> shots = Scenes::FindObject(CAMERA_SHOTS);
    // Only the first child of the shots object is used. With no such object or no children the
    // reference is empty, which ApplyInfo catches.
    levelStartCamera = shots && shots->childCount() > 0 ? &shots->child(0) : nullptr;
}

void CameraShotsInfo::SetCameraTravellingStartPos()
{
    // Both setters read the same rail camera, so the two poses differ only if it is moved between
    // the calls.
    StorePose(railCamera, cameraTravellingStartPos, cameraTravellingStartRot);
}

void CameraShotsInfo::SetCameraGameStartPos()
{
    StorePose(railCamera, cameraGameStartPos, cameraGameStartRot);
}

void CameraShotsInfo::ApplyInfo()
{
    // Both objects are required up front, so either both poses are written or neither is.
    if (!Found(cameraSet && levelStartCamera))
        return;
    cameraSet->SetPose(cameraTravellingStartPos, Quat::Euler(cameraTravellingStartRot));
    levelStartCamera->SetPose(cameraGameStartPos, Quat::Euler(cameraGameStartRot));
    Log::Info("CameraShotsInfo: New Values Set Sucessfully!");
}

void CameraShotsInfo::ResetCameraPivot()
{
    if (!Found(cameraSet && railCamera))
        return;
    // The set keeps its pose only when it is turned and the rail camera has no local rotation. If
    // both are turned, or neither is, the set takes over the rail camera's pose.
    const bool isOnlyTheSetTurned = cameraSet->localRotation() != Quat() && railCamera->localRotation() == Quat();
    if (!isOnlyTheSetTurned)
        cameraSet->SetPose(railCamera->position(), railCamera->rotation());
}

void CameraShotsInfo::ResetInfo()
{
    // The references are dropped along with the values, so FindReferences is needed again before
    // the next use.
    cameraSet = railCamera = cameraParent = levelStartCamera = nullptr;
    cameraTravellingStartPos = cameraTravellingStartRot = cameraGameStartPos = cameraGameStartRot = {};
    travelingTime = 0;
}

void CameraShotsHelper::Describe(Fields<CameraShotsHelper>& fields)
{
    fields.Add("cameraShotsInfo", &CameraShotsHelper::cameraShotsInfo);
}
