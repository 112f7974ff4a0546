#pragma once

#include "engine/scene/Component.h"

class Camera;
class UiCanvas;

/// Keeps an interface element over an object of the world.
class UIWorldPositionUpdater final : public Component {
public:
    static void Describe(Fields<UIWorldPositionUpdater>& fields);

    void OnActivate() override;
    /// Late, when the camera has moved.
    void OnLateFrame() override;

    Vec3 worldToUISpace(Vec3 worldPos) const;

    Vec3 offset;  // in the world
    Ref<SceneObject> transformPosToCopy;

private:
    Ref<UiCanvas> canvas;
    Ref<Camera> _camera;
};
