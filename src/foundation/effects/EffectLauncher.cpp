/*
 * Turns the calls of animation clips into requests to the EffectsManager, and keeps no state.
 * Launches go by the name of the effect's resource, which is the key of the manager's pools, while
 * kills first translate the resource into its template's name, because that is what the launched
 * copies are called.
 */
#include "foundation/effects/EffectLauncher.h"

#include "foundation/MainSystem.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectsManager.h"

namespace {

/// Copies are named after the template, not after the resource that the clip names. Empty, with an error, when the
/// clip names no effect resource with a template: a clip's mistake must not take the host down.
std::optional<std::string> TemplateNameOf(Ref<SceneObject> effect, std::string_view operation)
{
    if (!effect) {
        Log::Error("EffectLauncher::{}: effect SceneObject is null", operation);
        return std::nullopt;
    }
    const Ref<Effect> definition = Effect::Of(*effect);
    const Ref<SceneObject> model = definition ? definition->TemplateOrReport() : nullptr;
    // The cause has already been logged, by Effect::Of or by TemplateOrReport, so callers only
    // have to skip the kill.
    if (!model)
        return std::nullopt;
    return model->name();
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

// Only the resource's name is used, so its Effect component is not looked at here; the manager
// reports a name that it has no pool for.
void EffectLauncher::launchEffect(Ref<SceneObject> effectLauncher, std::string_view child)
{
    if (!effectLauncher)
        return Log::Error("EffectLauncher::launchEffect: effect SceneObject is null");
    LaunchNamedEffect(effectLauncher->name(), child);
}

void EffectLauncher::LaunchNamedEffect(std::string_view effectName, std::string_view child)
{
    // An empty child means this object itself. A path that finds nothing ends the launch with an
    // error instead of falling back to the object.
    const Ref<SceneObject> place = child.empty() ? Ref<SceneObject>(object()) : object().Find(child);
    if (!place)
        return Log::Error("[EffectLauncher] Child '{}' not found in parent '{}'.", child, name());
    MainSystem::effectsManager()->LaunchEffect(effectName, {.transform = place});
}

// Accepts three shapes: nothing, a plain name, or a pair. `Ploof` launches at this object, and
// `[Ploof, Feet]` at its child Feet.
void EffectLauncher::OnLaunchEvent(const DataNode& argument)
{
    // An empty reference sends the missing argument through launchEffect's own error.
    if (argument.isNull())
        return launchEffect({}, {});
    if (argument.isText())
        return LaunchNamedEffect(argument.text(), {});
    const auto [effect, child] = argument.As<std::array<std::string, 2>>();
    LaunchNamedEffect(effect, child);
}

void EffectLauncher::KillEffect(Ref<SceneObject> effect)
{
    if (const auto name = TemplateNameOf(effect, "KillEffect"))
        MainSystem::effectsManager()->KillEffect(*name);
}

void EffectLauncher::KillParticleSystem(Ref<SceneObject> effect)
{
    if (const auto name = TemplateNameOf(effect, "KillParticleSystem"))
        MainSystem::effectsManager()->KillParticleSystem(*name);
}

// The name goes on untranslated and is compared with the names of launched copies, so it must be
// the template's name and not the resource's.
void EffectLauncher::HideEffect(const std::string& effectName)
{
    MainSystem::effectsManager()->SetEffectHidden(effectName, true);
}

void EffectLauncher::UnhideEffect(const std::string& effectName)
{
    MainSystem::effectsManager()->SetEffectHidden(effectName, false);
}
