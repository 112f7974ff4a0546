/*
 * Switches off images, texts and renderers in three passes when the object begins; objects
 * themselves are not deactivated here.
 */
#include "foundation/utilities/DeactivateAllRenderers.h"

#include "engine/render/Renderer.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/helpers/ExtSceneObject.h"

void DeactivateAllRenderers::OnBegin()
{
    ExtSceneObject::DeactivateAllComponentsInChildren<UiImage>(object());
    ExtSceneObject::DeactivateAllComponentsInChildren<UiText>(object());
    ExtSceneObject::DeactivateAllComponentsInChildren<Renderer>(object());
}
