/*
 * Once armed, bursts the virus when its fuse runs out or when a short ray cast backwards hits
 * something, whichever comes first. Explode disarms it before anything else, so the effect, the
 * hiding of the meshes and the shake happen once per arming.
 */
#include "creatures/virus/VirusExplode.h"

#include "creatures/Character.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/MainSystem.h"
#include "foundation/effects/EffectsManager.h"

namespace {
constexpr float kFuseTime = 0.3f;  // seconds
constexpr float kReachBehind = 0.6f;
}  // namespace

void VirusExplode::Describe(Fields<VirusExplode>& fields)
{
    fields.Add("_collisionMask", &VirusExplode::_collisionMask);
    fields.Add("meshes", &VirusExplode::meshes);
    fields.Add("explodeEffectTrans", &VirusExplode::explodeEffectTrans);
    fields.Add("explodeShake", &VirusExplode::explodeShake);
    fields.Add("bTrace", &VirusExplode::bTrace);
}

void VirusExplode::OnPhysicsStep()
{
    if (!bCanExplode)
        return;

    // The timer is still zero on the first armed step, and that lights the fuse.
    if (timeAutoExplode == 0)
        bAutoExplode = true;
    if (bAutoExplode) {
        timeAutoExplode += Time::delta();
        // At 0.125 seconds a step the timer reads 0.125, 0.25, 0.375, so the third step bursts it.
        if (timeAutoExplode >= kFuseTime)
            return Explode(explodeShake);
    }

    // The ray starts where the effect will appear and runs against the virus's facing.
    const Vec3 origin = explodeEffectTrans->position();
    if (const auto hit = Physics::CastRay(origin, -object().forward(), kReachBehind, _collisionMask)) {
        Log::Info("------------------------------- {}", hit->collider->name());
        Explode(explodeShake);
    }
}

void VirusExplode::Explode(const Shake::TShakeParams& shake)
{
    // Reads and clears the flag in one go, so a second call ends here.
    if (!std::exchange(bCanExplode, false))
        return;
    bAutoExplode = false;
    MainSystem::effectsManager()->LaunchEffect("Virus_explode", {.transform = explodeEffectTrans});
    for (const Ref<SceneObject>& mesh : meshes)
        mesh->SetActive(false);
    Character::ShakeCamera(shake);
}
