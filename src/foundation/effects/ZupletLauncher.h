#pragma once

#include "engine/scene/Component.h"

class GridShadingController;

/// Tries a creature's grid shadings from the keyboard: 1 teleports, 2 teleports while stunned, 3 dies, 4 is stunned.
class ZupletLauncher final : public Component {
public:
    static void Describe(Fields<ZupletLauncher>& fields);

    void OnBegin() override;
    void OnFrame() override;

private:
    void Teleport();
    void CrossBlendStun();

    Ref<SceneObject> zupletTemplate;  // the creature in the scene
    Ref<GridShadingController> gridShadingController;
};
