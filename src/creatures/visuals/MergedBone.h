#pragma once

#include "engine/scene/Component.h"

/// Copies the pose of an animated bone.
class MergedBone final : public Component {
public:
    static void Describe(Fields<MergedBone>& fields);

    void OnFrame() override;

private:
    Ref<SceneObject> animated;
};
