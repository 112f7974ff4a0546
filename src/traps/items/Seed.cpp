/*
 * Adds camera particles, an animation trigger and a random sound to the catch that the base class
 * handles.
 */
#include "traps/items/Seed.h"

#include "creatures/RandomSfx.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/audio/AudioManager.h"
#include "level/camera/LevelCamera.h"

namespace {

constexpr int _hashCollect = NameHash("collect");

}  // namespace

void Seed::Describe(Fields<Seed>& fields)
{
    fields.Add("collectedSfx", &Seed::collectedSfx);
}

void Seed::OnCreate()
{
    // EvaluateCatch relies on this lookup, so a seed needs an animator wrapper in its hierarchy.
    _animator = GetComponentInChildren<AnimatorControllerWrapper>();
}

void Seed::EvaluateCatch(Collider& other, const std::shared_ptr<AudioClip>& catchedSfx)
{
    // The camera is optional; without it a catch merely lacks its particles.
    if (levelCamera)
        levelCamera->ParticlesCameraEffect(position(), true);
    ZupletItem::EvaluateCatch(other, catchedSfx);
    _animator->SetTrigger(_hashCollect);
    if (const auto audio = MainSystem::audioManager())
        audio->PlayRandomSfx(collectedSfx, object());
}
