/*
 * Keeps pools of effect copies, and launches, places and ends them. Loading fills two maps keyed
 * by the resource's name, one of definitions and one of pools. A launch takes a copy from its
 * pool, places it and records it in `launchedEffects` under a new number; a kill removes the
 * record, switches the copy off and returns it to its container. Searches among launched copies go
 * by the copy's own name instead. Delayed kills compare launch numbers, so a timer from an earlier
 * launch leaves a reused copy alone.
 */
#include "foundation/effects/EffectsManager.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Scenes.h"
#include "foundation/AsyncUtils.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/audio/Sfx.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPack.h"
#include "foundation/effects/EffectTracker.h"
#include "foundation/effects/Snitch.h"
#include "foundation/helpers/ExtComponents.h"
#include "foundation/helpers/ExtSceneObject.h"

namespace {

// The settings must be in place before setTrackedObject, which reads them at once. A reused copy
// may still have the tracker of an earlier launch, so that one is refilled instead of adding a
// second.
void Track(SceneObject& copy, const Effect& effect, SceneObject& target)
{
    EffectTracker& tracker = *ExtSceneObject::GetOrAddComponent<EffectTracker>(copy);
    tracker._tracksPosition = effect.tracksPosition;
    tracker._tracksRotation = effect.tracksRotation;
    tracker._hideWithTrackedObject = effect.hideWithTrackedObject;
    tracker._offset = effect.launchOffset;
    tracker.setTrackedObject(target);
}

void SwitchOff(SceneObject& copy)
{
    copy.SetActive(false);
    if (const auto tracker = copy.GetComponent<EffectTracker>())
        tracker->_tracksPosition = tracker->_tracksRotation = tracker->_hideWithTrackedObject = false;
    // The sound may sit on any part of the copy, and a player without one must not hide it.
    for (const Ref<AudioPlayer>& player : copy.GetComponentsInChildren<AudioPlayer>(Search::All))
        if (player->autoPlayedSfx)
            if (const auto audio = MainSystem::audioManager())
                audio->StopSfx(player->autoPlayedSfx->_audioClip);
}

}  // namespace

void EffectsManager::Describe(Fields<EffectsManager>& fields)
{
    fields.Add("_effectPacks", &EffectsManager::_effectPacks);
    fields.Add("traceWithSnitch", &EffectsManager::traceWithSnitch);
}

void EffectsManager::OnCreate()
{
    // Must exist before any pack is loaded: the pools are built under it, and the containers of
    // the copies are its children.
    effectRoot = SceneObject::Create("Effects", object());
    for (const auto& pack : _effectPacks)
        if (pack)
            LoadPack(*pack);
    Scenes::onSceneLoaded().Subscribe(this, &EffectsManager::OnSceneLoaded);
}

void EffectsManager::LoadPack(const EffectPack& pack)
{
    for (const EffectPack::Effect& entry : pack.effectResources)
        if (entry.resource)
            LoadEffect(*entry.resource, entry.numPoolesObjects);
        else
            Log::Error("{}: an effect has no resource", pack.DebugName());
}

// Registers the definition first and then builds the pool. Names are unique across all packs: a
// second resource of the same name is refused with an error, and the first stays in use.
void EffectsManager::LoadEffect(SceneObject& resource, int poolSize)
{
    const Ref<Effect> effect = Effect::Of(resource);
    if (!effect)
        return;
    if (!effectDefs.emplace(resource.name(), effect).second)
        return Log::Error("[Effect Manager::LoadPack] Effect '{}' is already loaded.", resource.name());
    // The definition stays known without a pool.
    const Ref<SceneObject> model = effect->TemplateOrReport();
    if (!model)
        return;

    SceneObjectPool pool(model, poolSize, effectRoot);
    pool.DoToEveryObject([this](SceneObject& copy) {
        AddToEffectsParent(copy);
        if (traceWithSnitch)
            copy.AddComponent<EffectSnitch>();
    });
    // With a size of zero or less the name has a definition but no pool, and LaunchEffect reports
    // the pool as not found.
    if (poolSize > 0)
        effectPools.emplace(resource.name(), std::move(pool));
}

void EffectsManager::UnloadAll()
{
    // Also disarms the pending timers of launched copies: LaunchOf now gives 0 for them, which
    // differs from the number that each timer holds.
    launchedEffects.clear();
    effectDefs.clear();
    for (auto& [name, pool] : effectPools)
        pool.Clear();
    effectPools.clear();
}

// Sorts copies into one container per name, so copies called Ploof gather under `Ploof Instances`.
// The container is made on first use.
void EffectsManager::AddToEffectsParent(Ref<SceneObject> obj)
{
    if (!obj)
        return;
    // Every effect that ends comes here: the name is put together in storage kept from one to the next.
    thread_local auto& containerName = *new std::string();
    containerName.assign(obj->name()).append(" Instances");
    const Ref<SceneObject> container = ExtTransform::GetOrAddChild(*effectRoot, containerName);
    if (obj->parent() != container)
        obj->SetParent(container);
}

Ref<SceneObject> EffectsManager::GetEffectTemplate(std::string_view name)
{
    if (const auto pool = effectPools.find(name); pool != effectPools.end())
        return pool->second.GetItem();
    Log::Error("GetEffect: Template '{}' not found.", name);
    return {};
}

Ref<SceneObject> EffectsManager::LaunchEffect(std::string_view name, const TEffectContext& context)
{
    const auto pool = effectPools.find(name);
    if (pool == effectPools.end()) {
        Log::Error("Effect Pool '{}' not found!", name);
        return {};
    }
    // The lookup needs no check, since LoadEffect adds the definition before the pool and
    // UnloadAll clears both maps. The reference it holds can still be empty, hence the test below.
    const Ref<Effect> effect = effectDefs.find(name)->second;
    if (!effect) {
        Log::Error("Effect Def '{}' not found!", name);
        return {};
    }
    if (!context.transform) {
        Log::Error("Launching an effect in a null transform!");
        return {};
    }

    // Drops the records whose copies are gone, so that they do not pile up from launch to launch.
    ForgetDestroyedCopies();
    const Ref<SceneObject> copy = pool->second.GetItem();
    // The pool also offers copies that switched themselves off, or went dark with the object that they tracked.
    if (LaunchOf(copy) != 0)
        KillEffect(copy);
    // Activation also starts the copy's own sound, through AudioPlayer::OnActivate.
    copy->SetActive(true);
    Place(*copy, *effect, context);
    // Must come before KillLater, which reads the copy's number from this record. The old record
    // was removed above, so LaunchOf finds the new number.
    launchedEffects.push_back({copy, ++launchCount});
    // Zero still schedules a kill; only a negative time leaves the copy running until something
    // else ends it.
    if (effect->_timeToKill >= 0)
        KillLater(copy, effect->_timeToKill);
    return copy;
}

// Sets position, scale, tracking and rotation, in that order. The launch offset turns with the
// target, while the random shift and the context's offset stay on the world's x and y.
void EffectsManager::Place(SceneObject& copy, const Effect& effect, const TEffectContext& context) const
{
    SceneObject& target = *context.transform;
    const float jitterX = Random::Range(effect.minRandomizeOffset.x, effect.maxRandomizeOffset.x);
    const float jitterY = Random::Range(effect.minRandomizeOffset.y, effect.maxRandomizeOffset.y);
    copy.SetPosition(target.position() + target.TransformDirection(effect.launchOffset) +
                     Vec3{jitterX + context.offset.x, jitterY + context.offset.y, 0});
    copy.SetLocalScale(effect.scale);
    // Tracking has to precede the rotation below. With `tracksRotation` it gives the copy the
    // target's rotation and makes it a child, so the local rotation set afterwards is relative to
    // the target; the other way round it would be overwritten.
    if (effect.tracksPosition || effect.tracksRotation)
        Track(copy, effect, target);

    Quat facing;
    if (effect.lookAtObject) {
        ExtSceneObject::LookAtXY(copy, (context.lookat_pos + effect.lookAtOffset).xy());
        facing = copy.localRotation();
    }
    // Drawn anew for each launch, between the two random limits, and added to the fixed offset
    // before the sum is turned into a rotation.
    const Vec3 twist = ExtBounds::GetRandomPoint({effect.minRandomRotation, effect.maxRandomRotation});
    copy.SetLocalRotation(facing * Quat::Euler(effect.rotationOffset + twist));
}

// Searches in launch order, so of several copies with the same name the one launched earliest
// wins.
Ref<SceneObject> EffectsManager::GetLaunchedEffect(std::string_view name) const
{
    for (const Launch& launch : launchedEffects)
        if (launch.copy && launch.copy->name() == name)
            return launch.copy;
    Log::Error("[EffectManager::GetLaunchedEffect] Object '{}' was not launched. Maybe are you trying to kill the "
               "launcher?",
               name);
    return {};
}

void EffectsManager::SetEffectHidden(std::string_view name, bool how)
{
    const Ref<SceneObject> copy = GetLaunchedEffect(name);
    if (const auto tracker = copy ? copy->GetComponent<EffectTracker>() : nullptr)
        tracker->SetHidden(how);
}

// Ends one launch. A copy that is already inactive skips the switching off, but still loses its
// record and goes back to its container, which frees it from a target that it was made a child of.
void EffectsManager::KillEffect(Ref<SceneObject> obj)
{
    std::erase_if(launchedEffects, [&](const Launch& launch) { return launch.copy == obj; });
    if (obj && obj->activeSelf())
        SwitchOff(*obj);
    AddToEffectsParent(obj);
}

// Ends the earliest launch of that name whose own emitter still emits. Copies that have stopped
// emitting are passed over, so they are not given a second timer.
void EffectsManager::KillParticleSystem(std::string_view name)
{
    for (const Launch& launch : launchedEffects) {
        if (!launch.copy || launch.copy->name() != name)
            continue;
        if (const auto emitter = launch.copy->GetComponent<ParticleEmitter>(); emitter && emitter->isEmitting())
            return KillParticleSystem(launch.copy);
    }
}

// Stops the emitters but leaves the copy active until the particles already in flight have run
// out.
void EffectsManager::KillParticleSystem(Ref<SceneObject> particleEffect)
{
    if (!particleEffect)
        return;
    float wait = 0;
    // A trap kills its effects whenever its control is let go: the emitters are gathered into a kept list.
    thread_local auto& emitters = *new std::vector<Ref<ParticleEmitter>>();
    particleEffect->GetComponentsInChildren(emitters);
    for (const auto& emitter : emitters) {
        emitter->Stop();
        // The slowest emitter decides. Lifetimes of 3 at speed 2 and of 2 at speed 1 give 1.5 and
        // 2 seconds, so the wait is 2. A speed of zero is left out, as it cannot be divided by.
        if (emitter->simulationSpeed > 0)
            wait = std::max(wait, emitter->lifetime.max / emitter->simulationSpeed);
    }
    KillLater(particleEffect, wait);
}

// The launch number is taken now and compared when the time is up. If launch 7 is killed early and
// its copy goes out again as launch 8, the timer of 7 finds 8 and does nothing.
void EffectsManager::KillLater(Ref<SceneObject> copy, float seconds)
{
    const auto killThisLaunch = [this, copy, number = LaunchOf(copy)] {
        if (LaunchOf(copy) == number)
            KillEffect(copy);
    };
    MainSystem::asyncUtils()->DelayedAction({this, killThisLaunch}, seconds);
}

void EffectsManager::KillAllEffects()
{
    // Destroyed copies are dropped before each round, because the body reads the name of the first
    // copy. KillEffect removes at least that record, so the loop comes to an end.
    for (ForgetDestroyedCopies(); !launchedEffects.empty(); ForgetDestroyedCopies()) {
        Log::Info("[KillAllEffects] Killing {}", launchedEffects.front().copy->name());
        KillEffect(launchedEffects.front().copy);
    }
}

// Zero means that the copy has no record, either because it was not launched or because its launch
// is over.
std::uint64_t EffectsManager::LaunchOf(Ref<SceneObject> copy) const
{
    const auto launch = std::ranges::find(launchedEffects, copy, &Launch::copy);
    return launch == launchedEffects.end() ? 0 : launch->number;
}

void EffectsManager::ForgetDestroyedCopies()
{
    std::erase_if(launchedEffects, [](const Launch& launch) { return !launch.copy; });
}

void EffectsManager::OnSceneLoaded()
{
    // Walks over a duplicate of the list, since KillEffect erases from the real one during the
    // loop.
    for (const Launch& launch : std::vector(launchedEffects)) {
        if (const auto snitch = launch.copy ? launch.copy->GetComponent<EffectSnitch>() : nullptr)
            snitch->trace = false;
        KillEffect(launch.copy);
    }
}
