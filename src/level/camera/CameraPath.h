#pragma once

#include "engine/scene/Component.h"

class Camera;
class LevelCamera;

/// A plainer opening than `CameraTraveling`: one straight move to the shot that play starts from.
class CameraPath final : public Component {
public:
    static void Describe(Fields<CameraPath>& fields);

    void OnBegin() override;

private:
    Routine CoHandOver();

    Ref<LevelCamera> levelCamera;
    Ref<SceneObject> _cameraTrans;
    Ref<Camera> finalCameraShot;
    float time = 3;  // seconds
};
