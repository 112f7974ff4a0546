#pragma once

#include "engine/scene/Component.h"

class VirusPS4;

/// A gob of slime, which trails drops while it flies.
class SnotProjectile final : public Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Ref<SceneObject> effect;
};

/// A trigger on a child of the projectile, which bursts it.
class SnotCollisionDetector : public Component {
public:
    /// `impact` may be empty.
    void Explode(Ref<SceneObject> impact);
};

/// Kills the Zuplet that is hit, with or without a hammer.
class SnotZupletDetector final : public SnotCollisionDetector {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Bursts on solid things that have a body. Plain scenery does not stop it.
class SnotObstacleDetector final : public SnotCollisionDetector {
public:
    void OnTriggerEnter(Collider& other) override;

    /// Who shot it.
    Ref<VirusPS4> virusPS4;
};
