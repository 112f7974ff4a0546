/*
 * Ties a trap to the player who works it, through feedback effects, sounds, colours and a badge. A
 * launch starts effects, moves them under the world, tints them and notes them by launcher index,
 * and a kill goes through those notes. The badge is made once and then given its player's profile,
 * and traps that are combined share one badge. Both the badge and the tint find the player through
 * `holder`, which asks the input manager for the device behind `controlIndex`.
 */
#include "traps/Trap.h"

#include "controllers/PlayerColors.h"
#include "controllers/ServerInputManager.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Scenes.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/EffectTracker.h"
#include "foundation/effects/EffectsManager.h"
#include "level/hud/PlayerIndicator.h"
#include "level/hud/PlayerIndicators.h"
#include "traps/World3D.h"

void Trap::TrapInputFx::Describe(Fields<TrapInputFx>& fields)
{
    fields.Add("_launcher", &TrapInputFx::_launcher);
    fields.Add("_transToLaunch", &TrapInputFx::_transToLaunch);
    fields.Add("_sfx", &TrapInputFx::_sfx);
    fields.Add("_tintMode", &TrapInputFx::_tintMode);
}

void Trap::Describe(Fields<Trap>& fields)
{
    fields.Inherit<Platform>();
    fields.Add("trapEnabled", &Trap::trapEnabled);
    fields.Add("_controlId", &Trap::_controlId);
    fields.Add("_controlType", &Trap::_controlType);
    fields.Add("_inputFxLaunchers", &Trap::_inputFxLaunchers);
    fields.Add("_combinedTraps", &Trap::_combinedTraps);
    fields.Add("playerIndicatorPosition", &Trap::playerIndicatorPosition);
    fields.Add("_launchSfx", &Trap::_launchSfx);
    fields.Add("_launchFX", &Trap::_launchFX);
    fields.Add("inputEffectMaterial", &Trap::inputEffectMaterial);
}

void Trap::OnCreate()
{
    // Gives each launcher an empty list. `HasLauncher` measures this list, so before this has run
    // every index is refused, as is a launcher added afterwards.
    _launchedInputFx.assign(_inputFxLaunchers.size(), {});
}

// Adds up what the combined traps contribute; this base version has no motion of its own to add.
// If A and B list each other, A asks B, B asks A again, and the flag makes that inner call return
// zero, which ends the loop.
Vec3 Trap::velocity(Character& character)
{
    // Two traps may be combined with each other.
    if (std::exchange(isSummingVelocities, true))
        return {};
    Vec3 sum;
    for (const Ref<Trap>& combined : _combinedTraps)
        if (combined)
            sum += combined->velocity(character);
    // Without this reset each later query would return zero.
    isSummingVelocities = false;
    return sum;
}

void Trap::ShowPlayerIndicators()
{
    if (playerIndicator)
        playerIndicator->Show();
}

void Trap::HidePlayerIndicators()
{
    if (playerIndicator)
        playerIndicator->Hide();
}

void Trap::LaunchInputEffect(int idx, bool loop)
{
    if (!MainSystem::instance || !HasLauncher(idx))
        return;
    const TrapInputFx& launcher = _inputFxLaunchers[idx];
    // Effect and sound have separate switches, so either can be off while the other still plays.
    if (_launchFX && launcher._launcher)
        LaunchEffects(launcher, _launchedInputFx[idx]);
    const auto audio = MainSystem::audioManager();
    // A looped sound that is already playing is left alone, while a single sound is played again
    // on each launch.
    if (audio && launcher._sfx && _launchSfx && !(loop && audio->IsPlayingSfx(launcher._sfx)))
        audio->PlaySfx(launcher._sfx, loop);
}

void Trap::KillInputEffect(int idx)
{
    if (!MainSystem::instance || !HasLauncher(idx))
        return;
    // Cleared rather than swapped for a new list, which keeps its room for the next launch.
    std::vector<LaunchedEffect>& launched = _launchedInputFx[idx];
    // The pool may have handed an object to somebody else since the launch, so only effects that
    // still carry this trap's launch number are killed.
    for (std::size_t i = 0; i < launched.size(); ++i)
        if (launched[i].isRunning())
            MainSystem::effectsManager()->KillParticleSystem(launched[i].effect);
    launched.clear();
    // The sound is stopped without a look at `_launchSfx`, so switching that off in mid-loop does
    // not keep the loop alive.
    if (const auto audio = MainSystem::audioManager(); audio && _inputFxLaunchers[idx]._sfx)
        audio->StopSfx(_inputFxLaunchers[idx]._sfx);
}

void Trap::KillAllInputEffects()
{
    for (int idx = 0; HasLauncher(idx); ++idx)
        KillInputEffect(idx);
}

bool Trap::IsInputFxLaunched(int idx) const
{
    // A launcher that only has a sound leaves its list empty, so the answer for it is false even
    // after a launch.
    return HasLauncher(idx) && !_launchedInputFx[idx].empty();
}

void Trap::CreatePlayerIndicator()
{
    const auto indicators = Scenes::Find<PlayerIndicators>(Search::All);
    if (!indicators)
        return;
    playerIndicator = indicators->CreateIndicator(*this);
    const Ref<Trap> combined = firstCombinedTrap();
    if (combined) {
        // The partner may have made a badge of its own earlier. It is destroyed so that the pair
        // ends up with one, and the comparison keeps a badge that is already shared from being
        // destroyed here.
        if (combined->playerIndicator && combined->playerIndicator != playerIndicator)
            Destroy(Ref<SceneObject>(combined->playerIndicator->object()));
        combined->playerIndicator = playerIndicator;
    }
    // A shared badge shows whichever of its two players there is.
    OnPlayerProfile(holder() || !combined ? holder() : combined->holder());
}

void Trap::OnPlayerProfile(const DevicePtr& deviceConnection)
{
    if (!deviceConnection || !playerIndicator)
        return;
    const Ref<Trap> combined = firstCombinedTrap();
    const DevicePtr other = combined ? combined->holder() : nullptr;
    // Two different players get both profiles on the badge, the partner's first. One player who
    // holds both traps, or a partner without a player, leads to the single profile.
    if (other && other != deviceConnection) {
        playerIndicator->SetPlayerProfiles({other, deviceConnection});
        combined->playerIndicator = playerIndicator;
    } else {
        playerIndicator->SetPlayerProfile(deviceConnection);
    }
}

DevicePtr Trap::holder() const
{
    if (controlIndex == kNoControl || !ServerInputManager::instance)
        return nullptr;
    return ServerInputManager::instance->GetDeviceConnectionByControlId(controlIndex);
}

bool Trap::LaunchedEffect::isRunning() const
{
    // If an effect was noted with launch 7 and the pool now reports 8 for the same object, it has
    // been launched again since and no longer counts as this one.
    return effect && MainSystem::effectsManager()->LaunchOf(effect) == launch;
}

bool Trap::HasLauncher(int idx) const
{
    return idx >= 0 && idx < std::ssize(_launchedInputFx);
}

void Trap::LaunchEffects(const TrapInputFx& launcher, std::vector<LaunchedEffect>& launched)
{
    // Most effects end by themselves and are never killed, so the list would grow with every tap.
    std::erase_if(launched, [](const LaunchedEffect& entry) { return !entry.isRunning(); });

    EffectsManager& effects = *MainSystem::effectsManager();
    const auto world = GetComponentInParents<World3D>();
    for (const Ref<SceneObject>& place : launcher._transToLaunch) {
        const Ref<SceneObject> effect = effects.LaunchEffect(launcher._launcher->name(), {.transform = place});
        if (!effect)
            continue;
        const auto tracker = effect->GetComponent<EffectTracker>();
        // Effects move under the world's own parent, unless their tracker asks to stay a child of
        // the place. Without a world above the trap they stay where the manager put them.
        if (world && !(tracker && tracker->NeedBecomeChild()))
            effect->SetParent(world->effectInstances);
        Tint(*effect, launcher._tintMode);
        launched.push_back({effect, effects.LaunchOf(effect)});
    }
}

// `ParticleSystemMaterial` without an `inputEffectMaterial` changes nothing and does not fall back
// to the start colour, since the second test asks for another mode. `NoTint` fails both tests.
void Trap::Tint(SceneObject& effect, TrapInputFx::TintMode mode) const
{
    // Kept from one launch to the next.
    thread_local auto& emitters = *new std::vector<Ref<ParticleEmitter>>();
    effect.GetComponentsInChildren(emitters);
    for (const Ref<ParticleEmitter>& particles : emitters)
        if (mode == TrapInputFx::TintMode::ParticleSystemMaterial && inputEffectMaterial)
            particles->SetMaterial(inputEffectMaterial);
        else if (mode == TrapInputFx::TintMode::ParticleSystemStartColor && ownerMaterial())
            particles->startColor = ownerMaterial()->color();
}

std::shared_ptr<Material> Trap::ownerMaterial() const
{
    const Ref<ServerInputManager> hub = ServerInputManager::instance;
    if (!hub || !hub->playerColors)
        return nullptr;
    const auto& materials = hub->playerColors->_trapMaterials;
    // Player index 2 takes entry 3, so the list needs one entry more than there are player
    // indices; `at` throws when it is too short.
    if (const DevicePtr device = holder())
        return materials.at(device->playerIndex + 1);
    // With no player the trap's own `_controlId` chooses the entry, and an id outside the list
    // falls back to entry 0.
    return materials.at(_controlId >= 0 && _controlId < std::ssize(materials) ? _controlId : 0);
}
