/*
 * Connects a component to the lifecycle and the routine runner, and exposes its fields to
 * animation by name. Both services are looked up at the time of the call, so an engine must be
 * running.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineRunner.h"

std::string Component::DebugName() const
{
    // The host may still be null here, and the path is then left empty.
    return fmt::format("{} on \"{}\"", Tracked::DebugName(), host ? host->path() : "");
}

void Component::SetEnabled(bool enabled)
{
    // The new value is stored before Refresh runs. Before OnCreate, the flag is just kept.
    if (std::exchange(isEnabled, enabled) != enabled && isCreated)
        Lifecycle::current().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!host->activeInHierarchy()) {
        Log::Warning("{} cannot start a routine while its object is inactive", DebugName());
        return {};
    }
    return RoutineRunner::current().Start(*this, std::move(routine));
}

Animatable Component::FindAnimatable(std::string_view property)
{
    if (property == "enabled") {
        // One float stands for the flag: 0.5 still reads as disabled, 0.51 as enabled.
        return {this, 1, true,
                [](const void* self, float* to) { *to = static_cast<const Component*>(self)->enabled() ? 1.0f : 0.0f; },
                [](void* self, const float* from) { static_cast<Component*>(self)->SetEnabled(*from > 0.5f); }};
    }
    const BoundField field = typeInfo()->FindField(instanceAddress(), property);
    return field ? field.ops->animatable(field.value) : Animatable{};
}
