#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Moves the fog back as the camera backs away, so that the level never sinks into it.
class PostProcessCompensator final : public Component {
public:
    static void Describe(Fields<PostProcessCompensator>& fields);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<Camera> _camera;  // the main camera when empty
    bool _drawGizmos = false;
    Vec3 _initialPos;
    float _initialFogDist = 0;
    float _fogRange = 0;
};
