#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Starts the idle animations of a creature in the menus, each blinking at its own moment.
class ZupletMenu final : public Component {
public:
    static void Describe(Fields<ZupletMenu>& fields) { fields.Operation("SetFace", &ZupletMenu::SetFace); }

    void OnCreate() override;
    void OnBegin() override;
    /// Clips may carry this event, but faces follow the creature's effect rules.
    void SetFace() {}

private:
    Ref<Animator> _faceAnimator;
    Ref<Animator> bodyAnimator;
};

/// Marks a creature of the hub.
class ZupletHub final : public Component {};
