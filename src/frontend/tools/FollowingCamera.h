#pragma once

#include "engine/scene/Component.h"

class ZupletPS4;

/// Stays where it is and watches one Zuplet, directly or through a body that a spring drags after it.
class FollowingCamera final : public Component {
public:
    static void Describe(Fields<FollowingCamera>& fields);

    void OnBegin() override;
    void OnFrame() override;

    Ref<SceneObject> target;

private:
    void OnZupletSpawned(ZupletPS4& zuplet);

    bool lookTarget = false;
    Ref<SceneObject> springJoint;
    Ref<SceneObject> springTarget;
    int foolowZupletIndex = 0;  // in order of appearance
    int spawnedZuplets = 0;
};
