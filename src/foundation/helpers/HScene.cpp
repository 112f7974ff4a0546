/*
 * Walks a slash-separated path down the scene tree, reusing each object it finds and adding those
 * that are missing, and also asks the interface system about the pointer.
 */
#include "foundation/helpers/HScene.h"

#include "engine/input/Input.h"
#include "engine/ui/UiEventSystem.h"
#include "foundation/helpers/ExtTransform.h"

void HSceneObject::CreateFullHierachyOn(Ref<SceneObject> parent, std::string_view path)
{
    // With a parent given, "World/Props" looks only for "Props" beneath it, and "World" is skipped
    // unread.
    std::size_t end = path.find('/');
    if (!parent)
        parent = Scenes::FindObject(path.substr(0, end));
    if (!parent)
        parent = SceneObject::Create(std::string(path.substr(0, end)));

    while (end != std::string_view::npos) {
        path.remove_prefix(end + 1);
        end = path.find('/');
        const std::string step(path.substr(0, end));
        const Ref<SceneObject> child = parent->Find(step);
        parent = child ? child : ExtTransform::GetOrAddChild(*parent, step);
    }
}

bool HUI::IsPointerOverUIObject()
{
    const Ref<UiEventSystem> events = UiEventSystem::current();
    return events && events->HitsAnyElement(Input::pointerPosition());
}
