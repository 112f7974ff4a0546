#pragma once

#include "creatures/virus/states/VirusEventPerformance.h"

class BlobShadow;
class ParticleEmitter;
class Renderer;
class WayPoint;

/// The virus's part in its own event: it jumps at the camera, hides, and comes back. Nothing can hurt it meanwhile.
class VirusEventState final : public VirusEventPerformance {
public:
    void Init() override;
    void OnAnimationStateEnter() override;

    void walk() override;
    void stunt(float) override {}
    void stopStunt() override {}
    void die(const DyingConfig&) override {}
    void gameFinished(bool win) override;

private:
    void OnDisappear() override;
    void OnAppear() override;
    void OnAppeared() override;

    void SetSolid(bool solid);
    void ShowBody(bool show);
    void ShowShadowAndParticles(bool show);

    std::vector<Ref<Collider>> colliders;
    Ref<BlobShadow> projector;
    std::vector<Ref<ParticleEmitter>> particles;
    std::vector<Ref<Renderer>> renderers;
    Ref<WayPoint> targetWaypoint;
};
