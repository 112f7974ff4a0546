/*
 * Makes the interface's components known to the registry, where the scene builder looks up the
 * class names in content; one left out would be an unknown class there.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/data/Registry.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiRawImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

void RegisterUi(Registry& registry)
{
    // `UiGraphic` is abstract, so only its concrete kinds appear.
    registry.Add<UiCanvas>();
    registry.Add<UiEventSystem>();
    registry.Add<UiGroup>();
    registry.Add<UiImage>();
    registry.Add<UiLayout>();
    registry.Add<UiMask>();
    registry.Add<UiRawImage>();
    registry.Add<UiRect>();
    registry.Add<UiSlider>();
    registry.Add<UiText>();
}
