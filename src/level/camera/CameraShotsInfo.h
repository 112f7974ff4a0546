#pragma once

#include "engine/scene/Component.h"

/// A designer's note of a level's two key shots, taken from the rail camera and applied to the camera set-up.
class CameraShotsInfo final : public Asset {
public:
    static constexpr std::string_view CAMERA_SET = "CameraSet";
    static constexpr std::string_view RAIL_CAMERA = "RailCamera";
    static constexpr std::string_view CAMERA_PARENT = "CameraParent";
    static constexpr std::string_view CAMERA_SHOTS = "CameraShots";

    static void Describe(Fields<CameraShotsInfo>& fields);

    void FindReferences();
    void SetCameraTravellingStartPos();
    void SetCameraGameStartPos();
    void ApplyInfo();
    void ResetCameraPivot();
    void ResetInfo();
    void AddToTravelingTime(float seconds) { travelingTime += seconds; }

    Ref<SceneObject> cameraSet, railCamera, cameraParent, levelStartCamera;
    Vec3 cameraTravellingStartPos, cameraTravellingStartRot;
    Vec3 cameraGameStartPos, cameraGameStartRot;
    float travelingTime = 0;
};

/// Keeps a level's `CameraShotsInfo` with its scene.
class CameraShotsHelper final : public Component {
public:
    static void Describe(Fields<CameraShotsHelper>& fields);

    std::shared_ptr<CameraShotsInfo> cameraShotsInfo;
};
