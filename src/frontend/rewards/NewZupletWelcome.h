#pragma once

#include "engine/scene/Component.h"

class AnimatorControllerWrapper;
class ZupletFX;

/// Makes a creature beam at a birth, and wave again and again once the newborn is there.
class NewZupletWelcome final : public Component {
public:
    void OnBegin() override;
    void OnFrame() override;

    void StartThanking();

    Vec2 timeRangeToThanks{0.5f, 2};  // seconds between waves, from and to

private:
    void Smile();
    void ResetThanksTimer();

    Ref<ZupletFX> zupletFX;
    Ref<AnimatorControllerWrapper> animatorWrapper;
    bool periodicThanksEnabled = false;
    float thanksTimer = 0;
};
