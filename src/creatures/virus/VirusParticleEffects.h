#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

class ParticleEmitter;

/// The bubbles that rise from a virus. They are switched for all viruses together.
class VirusParticleEffects final : public Component {
public:
    static void Describe(Fields<VirusParticleEffects>& fields);
    static void SetAllBubblesActive(bool active);

    void SetBubbleActive(bool active);
    /// An animation event. It stops every virus's bubbles.
    void FireExplosion();

    void OnCreate() override;
    void OnDestroyed() override;

private:
    static inline PerRun<std::vector<Ref<VirusParticleEffects>>> allVirusParticles;

    Ref<ParticleEmitter> highlight, bubble, explosion;
};
