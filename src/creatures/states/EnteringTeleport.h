#pragma once

#include "creatures/states/ClosedState.h"

class ParticleEmitter;
class Renderer;

/// Vanishing, travelling as a spark, and coming out somewhere else. Only death interrupts it.
class EnteringTeleport final : public ClosedState {
public:
    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Where to come out, and how long the spark takes along `path` (which may be empty).
    void SetPosRotTime(Vec3 position, Quat rotation, float time, Ref<SplinePath> path);
    void ExitTeleportAnim();

    void floorRecovered() override {}
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): unlike the other closed states, this one can end in death.
    void die(const DyingConfig& dyingConfig) override { CharacterState::die(dyingConfig); }

private:
    void OnTube();
    void GoExitTube();
    void OnExitTubeAnimationFinished();
    Routine CoTravel();
    void Reappear();
    void SetPresent(bool present);
    void SetCollidersEnabled(bool on);
    void DismissSpark();

    Vec3 posToTeleport;
    Quat rotToTeleport;
    float timerTeleport = 0;
    Ref<SplinePath> spline;

    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<ParticleEmitter>> particles;
    std::vector<Ref<Renderer>> hiddenRenderers;
    Ref<SceneObject> spark;
    bool isHidden = false;
};
