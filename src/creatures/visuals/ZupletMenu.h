#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Starts the idle animations of a creature in the menus, each blinking at its own moment.
class ZupletMenu final : public Component {
public:
    void OnCreate() override;
    void OnBegin() override;

private:
    Ref<Animator> _faceAnimator;
    Ref<Animator> bodyAnimator;
};

/// Marks a creature of the hub.
class ZupletHub final : public Component {};
