#pragma once

#include "engine/scene/Component.h"

class Animator;
class AnimatorControllerWrapper;
class UiImage;

/// The ring that fills up while the players wake the first Zuplets.
class WifiIcon final : public Component {
public:
    static void Describe(Fields<WifiIcon>& fields);

    Ref<UiImage> circleImg;
    Ref<Animator> animator;
    Ref<AnimatorControllerWrapper> animatorWrapper;
};
