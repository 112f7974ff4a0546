#pragma once

#include "engine/scene/Component.h"
#include "foundation/SceneObjectPool.h"

class Effect;
class EffectPack;

/// Launches the game's puffs, sparks and sound carriers by name, from pools. Every scene load kills them all.
class EffectsManager final : public Component {
public:
    /// `LaunchEffect("Ploof", {.transform = object()})`.
    struct TEffectContext {
        Vec3 lookat_pos;
        Ref<SceneObject> transform;  // where to launch
        Vec2 offset;                 // along the world's x and y
    };

    static void Describe(Fields<EffectsManager>& fields);

    /// By the name of the effect's resource. Empty, with an error, when it cannot be launched.
    Ref<SceneObject> LaunchEffect(std::string_view name, const TEffectContext& context);
    bool HasEffect(std::string_view name) const { return effectPools.contains(name); }
    /// A free copy, not launched.
    Ref<SceneObject> GetEffectTemplate(std::string_view name);
    /// A number that tells one use of a pooled copy from the next; 0 while it is not launched.
    std::uint64_t LaunchOf(Ref<SceneObject> copy) const;

    // A launched copy has the name of the effect's template, and these mean the oldest of that name.
    Ref<SceneObject> GetLaunchedEffect(std::string_view name) const;
    void SetEffectHidden(std::string_view name, bool how);
    void KillEffect(std::string_view name) { KillEffect(GetLaunchedEffect(name)); }
    /// Passes over copies that have stopped emitting, and is silent when there is none.
    void KillParticleSystem(std::string_view name);

    void KillEffect(Ref<SceneObject> obj);
    /// Stops the emission, and kills the copy once its last particle has died.
    void KillParticleSystem(Ref<SceneObject> particleEffect);
    void KillAllEffects();

    void LoadPack(const EffectPack& pack);
    void UnloadAll();
    /// Puts an object into the container for those of its name.
    void AddToEffectsParent(Ref<SceneObject> obj);
    /// Inactive copies included.
    template <class T>
    std::vector<Ref<T>> GetEffectComponentsOfType() const
    {
        return effectRoot->GetComponentsInChildren<T>(Search::All);
    }

    void OnCreate() override;

private:
    struct Launch {
        Ref<SceneObject> copy;
        std::uint64_t number = 0;
    };

    void LoadEffect(SceneObject& resource, int poolSize);
    void Place(SceneObject& copy, const Effect& effect, const TEffectContext& context) const;
    void KillLater(Ref<SceneObject> copy, float seconds);
    void ForgetDestroyedCopies();
    void OnSceneLoaded();

    std::vector<std::shared_ptr<EffectPack>> _effectPacks;
    bool traceWithSnitch = false;
    std::map<std::string, Ref<Effect>, std::less<>> effectDefs;
    std::map<std::string, SceneObjectPool, std::less<>> effectPools;
    Ref<SceneObject> effectRoot;
    std::vector<Launch> launchedEffects;  // oldest first
    std::uint64_t launchCount = 0;
};
