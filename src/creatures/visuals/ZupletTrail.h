#pragma once

#include "engine/scene/Component.h"

class TrailRenderer;

/// Grows a creature's trail when it takes off and shrinks it when it lands.
class ZupletTrail final : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    void FadeIn() { FadeTo(originalTrailTime); }
    void FadeOut() { FadeTo(0); }
    /// Erases what is drawn so far, after the creature was moved at once.
    void ResetTrail();

private:
    void FadeTo(float time);
    void SetRunning(bool running);

    Ref<TrailRenderer> trailRenderer;
    float originalTrailTime = 0;
    float targetTrailTime = 0;
};
