/*
 * Registers an effect's settings by name and offers two checked lookups, one for the definition on
 * a resource and one for its template. Both log an error and return an empty reference when there
 * is nothing to give, so callers must test the result: EffectsManager::LoadEffect then stops
 * early, and EffectLauncher drops the request.
 */
#include "foundation/effects/Effect.h"

void Effect::Describe(Fields<Effect>& fields)
{
    fields.Add("effectTemplate", &Effect::effectTemplate);
    fields.Add("launchOffset", &Effect::launchOffset);
    fields.Add("minRandomizeOffset", &Effect::minRandomizeOffset);
    fields.Add("maxRandomizeOffset", &Effect::maxRandomizeOffset);
    fields.Add("rotationOffset", &Effect::rotationOffset);
    fields.Add("minRandomRotation", &Effect::minRandomRotation);
    fields.Add("maxRandomRotation", &Effect::maxRandomRotation);
    fields.Add("scale", &Effect::scale);
    fields.Add("tracksPosition", &Effect::tracksPosition);
    fields.Add("tracksRotation", &Effect::tracksRotation);
    fields.Add("hideWithTrackedObject", &Effect::hideWithTrackedObject);
    fields.Add("lookAtObject", &Effect::lookAtObject);
    fields.Add("lookAtOffset", &Effect::lookAtOffset);
    fields.Add("_timeToKill", &Effect::_timeToKill);
}

Ref<Effect> Effect::Of(const SceneObject& resource)
{
    Ref<Effect> effect = resource.GetComponent<Effect>();
    if (!effect)
        Log::Error("Missing effect def in resource '{}'", resource.name());
    return effect;
}

// The error names the object that holds this definition, as there is no template to name.
Ref<SceneObject> Effect::TemplateOrReport() const
{
    if (!effectTemplate)
        Log::Error("Missing effect template in resource '{}'", object().name());
    return effectTemplate;
}
