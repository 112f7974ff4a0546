#pragma once

#include "engine/scene/Component.h"

/// Lets animation clips launch and kill effects: `launchEffect Ploof`, or `{launchEffect: [Ploof, Feet]}` at a child.
class EffectLauncher final : public Component {
public:
    static void Describe(Fields<EffectLauncher>& fields);

    /// `effectLauncher` is an effect's resource, and `child` a path below this object; empty for the object itself.
    void launchEffect(Ref<SceneObject> effectLauncher, std::string_view child);
    /// The same by the effect's name.
    void LaunchNamedEffect(std::string_view effectName, std::string_view child);
    void KillEffect(Ref<SceneObject> effect);
    void KillParticleSystem(Ref<SceneObject> effect);
    void HideEffect(const std::string& effectName);
    void UnhideEffect(const std::string& effectName);

private:
    void OnLaunchEvent(const DataNode& argument);
};
