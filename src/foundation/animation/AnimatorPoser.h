#pragma once

#include "engine/scene/Component.h"

/// A note of the pose in which an object was authored. It removes itself when the game runs.
class AnimatorPoser final : public Component {
public:
    static void Describe(Fields<AnimatorPoser>& fields)
    {
        fields.Add("animateOnPlay", &AnimatorPoser::animateOnPlay);
        fields.Add("animationClipName", &AnimatorPoser::animationClipName);
        fields.Add("normalizedTime", &AnimatorPoser::normalizedTime);
    }

    void OnCreate() override { Destroy(Ref<Component>(this)); }

private:
    bool animateOnPlay = false;
    std::string animationClipName;
    float normalizedTime = 0;
};
