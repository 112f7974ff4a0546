/*
 * Picks the first enabled event system and tests a screen pixel against the interface's
 * rectangles.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"

Ref<UiEventSystem> UiEventSystem::current()
{
    for (const Ref<UiEventSystem>& system : Scenes::FindAll<UiEventSystem>())
        if (system->isActiveAndEnabled())
            return system;
    return {};
}

bool UiEventSystem::HitsAnyElement(Vec2 screenPoint) const
{
    return std::ranges::any_of(Scenes::FindAll<UiGraphic>(), [&](const Ref<UiGraphic>& graphic) {
        const Ref<UiCanvas> canvas = graphic->GetComponentInParents<UiCanvas>();
        if (!graphic->enabled() || !canvas || !canvas->enabled())
            return false;
        // The pixel goes through the canvas into the world and from there into the element's own
        // space, so turned and scaled elements are tested along their own axes.
        return graphic->area().Contains(
            graphic->object().InverseTransformPoint(canvas->ScreenToWorld(screenPoint)).xy());
    });
}
