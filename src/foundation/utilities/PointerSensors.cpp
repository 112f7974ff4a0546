/*
 * Polls the pointer each frame, against an interface rectangle or by a ray from the main camera,
 * and keeps the answer in a flag.
 */
#include "foundation/utilities/PointerSensors.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

bool RectContains::AreCoordsWithinUiObject(Vec2 screenPoint, const SceneObject& element)
{
    return element.GetComponent<UiRect>()->ContainsScreenPoint(screenPoint);
}

void RectContains::OnFrame()
{
    bContains = AreCoordsWithinUiObject(Input::pointerPosition(), object());
}

void OnMouseOverBool::OnFrame()
{
    // Cleared first, so a frame without a main camera reads as false.
    isMouseOver = false;
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return;
    const Vec2 pointer = Input::pointerPosition();
    const Vec3 ray = camera->ScreenToWorldPoint({pointer.x, pointer.y, camera->farClip}) - camera->position();
    const auto hit = Physics::CastRay(camera->position(), ray, ray.length(), camera->layers, Triggers::Hit);
    // Compares objects, so another collider on the same object counts too.
    isMouseOver = hit && &hit->collider->object() == &object();
}
