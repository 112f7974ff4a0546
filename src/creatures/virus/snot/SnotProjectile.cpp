/*
 * Gives a projectile its trail and bursts it on contact. The trail is launched on activation and
 * killed on deactivation. The two detectors sit on children and share Explode, which deactivates
 * the projectile and does not destroy it, so VirusSnot can take it off its list and the pool can
 * reuse it.
 */
#include "creatures/virus/snot/SnotProjectile.h"

#include "creatures/virus/VirusPS4.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/MainSystem.h"
#include "foundation/effects/EffectsManager.h"

void SnotProjectile::OnActivate()
{
    effect = MainSystem::effectsManager()->LaunchEffect("Snot_projectile", {.transform = object()});
}

void SnotProjectile::OnDeactivate()
{
    // The field is emptied first, so that no old trail is left for the next flight. Either the
    // manager or the trail may be missing here.
    const Ref<SceneObject> trail = std::exchange(effect, nullptr);
    if (const auto effects = MainSystem::effectsManager(); effects && trail)
        effects->KillParticleSystem(trail);
}

void SnotCollisionDetector::Explode(Ref<SceneObject> impact)
{
    // The parent must be the projectile itself, so a detector has to be its direct child.
    object().parent()->SetActive(false);
    if (impact)
        MainSystem::effectsManager()->LaunchEffect("Snot_impact", {.transform = impact});
}

void SnotZupletDetector::OnTriggerEnter(Collider& other)
{
    const Ref<ZupletPS4> zuplet = other.GetComponent<ZupletPS4>();
    if (!zuplet)
        return;
    Log::Info("[SnotZuplet] Impacted and kill against {}", other.name());
    zuplet->OnDeathByProjectile(0);
    Explode(other.object());
}

void SnotObstacleDetector::OnTriggerEnter(Collider& other)
{
    // The slime starts close to the shooter and must not burst on it. Only a collider on the
    // virus's own object is recognised, not one on a child.
    const bool isShooter = virusPS4 && &other.object() == &virusPS4->object();
    if (isShooter || other.isTrigger() || !other.GetComponentInParents<RigidBody>())
        return;
    Log::Info("[SnotZuplet] Impacted against {}", other.name());
    Explode(other.object());
}
