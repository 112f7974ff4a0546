#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Keeps its object's forward axis pointing back at the camera.
class Billboard final : public Component {
public:
    static void Describe(Fields<Billboard>& fields);

    void OnActivate() override { FaceCamera(); }
    void OnFrame() override { FaceCamera(); }

    bool _bForceUp = false;     // stays upright
    Ref<Camera> _forcedCamera;  // in place of the main camera

private:
    void FaceCamera();
};
