/*
 * Keeps a list of the instances that exist in this run, so that one static call can switch the
 * bubbles of all viruses. An instance joins the list on creation and leaves it on destruction. An
 * explosion on one of them stops the bubbles of all that are listed.
 */
#include "creatures/virus/VirusParticleEffects.h"

#include "engine/render/ParticleEmitter.h"

void VirusParticleEffects::Describe(Fields<VirusParticleEffects>& fields)
{
    fields.Add("highlight", &VirusParticleEffects::highlight);
    fields.Add("bubble", &VirusParticleEffects::bubble);
    fields.Add("explosion", &VirusParticleEffects::explosion);
    fields.Operation("SetBubbleActive", &VirusParticleEffects::SetBubbleActive);
    fields.Operation("FireExplosion", &VirusParticleEffects::FireExplosion);
}

void VirusParticleEffects::OnCreate()
{
    allVirusParticles->push_back(this);
}

void VirusParticleEffects::OnDestroyed()
{
    std::erase(*allVirusParticles, this);
}

void VirusParticleEffects::SetAllBubblesActive(bool active)
{
    for (const Ref<VirusParticleEffects>& effects : *allVirusParticles)
        effects->SetBubbleActive(active);
}

void VirusParticleEffects::SetBubbleActive(bool active)
{
    // Stopping reaches the bubble emitter alone, while starting plays the highlight too.
    if (!active)
        return bubble->Stop();
    highlight->Play();
    bubble->Play();
}

void VirusParticleEffects::FireExplosion()
{
    explosion->Play();
    SetAllBubblesActive(false);
}
