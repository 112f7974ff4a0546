/*
 * Each lifecycle hook hands its own flag to the virtual Tell, which writes a line only when that
 * flag is set. EffectSnitch overrides Tell with an empty body, so only its own OnDestroyed still
 * logs.
 */
#include "foundation/effects/Snitch.h"

void Snitch::Describe(Fields<Snitch>& fields)
{
    fields.Add("_awake", &Snitch::_awake);
    fields.Add("_onEnable", &Snitch::_onEnable);
    fields.Add("_start", &Snitch::_start);
    fields.Add("_onDisable", &Snitch::_onDisable);
    fields.Add("_onDestroy", &Snitch::_onDestroy);
}

void Snitch::Tell(bool isWanted, std::string_view hook) const
{
    if (isWanted)
        Log::Info("{} {}", hook, name());
}

void EffectSnitch::Describe(Fields<EffectSnitch>& fields)
{
    fields.Inherit<Snitch>();
    fields.Add("trace", &EffectSnitch::trace);
}

void EffectSnitch::OnDestroyed()
{
    if (trace)
        Log::Info("I'm an effect and I'm being destroyed! name: {}", name());
}
