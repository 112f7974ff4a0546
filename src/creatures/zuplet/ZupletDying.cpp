/*
 * Adds sound and particles to the base death. Activation picks a cry by the hash of the death
 * animation, and the explosion launches a burst tinted like the body.
 */
#include "creatures/zuplet/ZupletDying.h"

#include "creatures/Character.h"
#include "creatures/HashZuplets.h"
#include "creatures/visuals/ZupletFX.h"
#include "engine/render/ParticleEmitter.h"
#include "foundation/MainSystem.h"
#include "foundation/effects/EffectsManager.h"

void ZupletDying::OnActivate()
{
    Dying::OnActivate();

    const Ref<ZupletFX> voice = character()._characterFX.As<ZupletFX>();
    // _HashDrawnDead plays no cry here, while a hash without a case of its own gets the general
    // one.
    switch (dyingConfig.animTriggerHash) {
    case HashZuplets::_hashFallingDead: return voice->PlayZupletSfx(ZupletSfxType::DeadFall, false);
    case HashZuplets::_hashCrushedFloor: return voice->PlayZupletSfx(ZupletSfxType::Smashed, false);
    case HashZuplets::_HashDrawnDead: return;
    default: return voice->PlayZupletSfx(ZupletSfxType::Dead, false);
    }
}

void ZupletDying::OnExplode()
{
    // The colour comes from the body's material and goes to the burst's emitter, if an effect was
    // launched at all.
    const Color color = character()._characterFX->bodyRenderer->sharedMaterial()->color();
    if (const auto burst =
            MainSystem::effectsManager()->LaunchEffect("Zuplet_explode", {.transform = character().object()}))
        burst->GetComponentInChildren<ParticleEmitter>()->material()->SetColor(color);
}
