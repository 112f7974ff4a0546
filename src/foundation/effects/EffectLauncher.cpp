#include "foundation/effects/EffectLauncher.h"

#include "foundation/MainSystem.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectsManager.h"

namespace {

std::string_view TemplateNameOf(Ref<SceneObject> effect)
{
    return effect->GetComponent<Effect>()->effectTemplate->name();
}

}  // namespace

void EffectLauncher::Describe(Fields<EffectLauncher>& fields)
{
    fields.Operation("launchEffect", &EffectLauncher::OnLaunchEvent);
    fields.Operation("KillEffect", &EffectLauncher::KillEffect);
    fields.Operation("KillParticleSystem", &EffectLauncher::KillParticleSystem);
    fields.Operation("HideEffect", &EffectLauncher::HideEffect);
    fields.Operation("UnhideEffect", &EffectLauncher::UnhideEffect);
}

void EffectLauncher::launchEffect(Ref<SceneObject> effectLauncher, std::string_view child)
{
    if (!effectLauncher)
        return Log::Error("EffectLauncher::launchEffect: effect SceneObject is null");
    LaunchNamedEffect(effectLauncher->name(), child);
}

void EffectLauncher::LaunchNamedEffect(std::string_view effectName, std::string_view child)
{
    const Ref<SceneObject> place = child.empty() ? Ref<SceneObject>(object()) : object().Find(child);
    if (!place)
        return Log::Error("[EffectLauncher] Child '{}' not found in parent '{}'.", child, name());
    MainSystem::effectsManager()->LaunchEffect(effectName, {.transform = place});
}

void EffectLauncher::OnLaunchEvent(const DataNode& argument)
{
    if (argument.isNull())
        return launchEffect({}, {});
    if (argument.isText())
        return LaunchNamedEffect(argument.text(), {});
    const auto [effect, child] = argument.As<std::array<std::string, 2>>();
    LaunchNamedEffect(effect, child);
}

void EffectLauncher::KillEffect(Ref<SceneObject> effect)
{
    MainSystem::effectsManager()->KillEffect(TemplateNameOf(effect));
}

void EffectLauncher::KillParticleSystem(Ref<SceneObject> effect)
{
    MainSystem::effectsManager()->KillParticleSystem(TemplateNameOf(effect));
}

void EffectLauncher::HideEffect(const std::string& effectName)
{
    MainSystem::effectsManager()->SetEffectHidden(effectName, true);
}

void EffectLauncher::UnhideEffect(const std::string& effectName)
{
    MainSystem::effectsManager()->SetEffectHidden(effectName, false);
}
