#pragma once

#include "engine/scene/Component.h"
#include "level/camera/Shake.h"

/// Bursts a virus that has been knocked back: after a moment, or as soon as there is something behind it.
class VirusExplode final : public Component {
public:
    static void Describe(Fields<VirusExplode>& fields);

    /// Arms it.
    void CanExplode() { bCanExplode = true; }
    /// Does nothing unless it is armed.
    void Explode(const Shake::TShakeParams& shake);

    void OnPhysicsStep() override;

private:
    LayerMask _collisionMask;
    /// The visible parts of the virus.
    std::vector<Ref<SceneObject>> meshes;
    Ref<SceneObject> explodeEffectTrans;
    Shake::TShakeParams explodeShake;
    bool bTrace = false;

    bool bAutoExplode = false;
    bool bCanExplode = false;
    float timeAutoExplode = 0;  // seconds since it was armed
};
