#pragma once

#include "engine/scene/Component.h"

/// Twists its object part of the way towards the camera, as an actor would: a creature that crosses the screen in
/// profile shows no face. It changes nothing but the picture.
class FaceTheAudience final : public Component {
public:
    static void Describe(Fields<FaceTheAudience>& fields);

    void OnLateFrame() override;

private:
    float WantedTwist() const;

    Ref<SceneObject> figure;  // whose facing it starts from
    Ref<SceneObject> legs;
    float legsShare = 0.35f;  // of the twist; all of it would have them walk sideways
    float goodEnough = 42;    // degrees off the camera at which it stops twisting
    float maxTwist = 58;

    float twist = 0;
    float twistSpeed = 0;
};
