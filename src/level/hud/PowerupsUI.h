#pragma once

#include "engine/scene/Component.h"

class Animator;

/// A place on the HUD for the icon of a running power-up.
class PowerupsUI final : public Component {
public:
    static void Describe(Fields<PowerupsUI>& fields);

    void SetAnimatorsActive(bool b);

private:
    Ref<Animator> powerupIconAnimator;
};
