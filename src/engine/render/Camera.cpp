/*
 * Describes a camera's fields, lists it in RenderScene while it is active, and converts points
 * between world, viewport and screen. The conversions and the projection all take the size of the
 * view from HalfView, so they agree with each other. Viewport points run from 0 to 1 across the
 * view, with the depth along the forward axis as z.
 */
#include "engine/render/Camera.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

void Camera::Describe(Fields<Camera>& fields)
{
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("nearClip", &Camera::nearClip);
    fields.Add("farClip", &Camera::farClip);
    fields.Add("order", &Camera::order);
    fields.Add("layers", &Camera::layers);
    fields.Add("clear", &Camera::clear);
    fields.Add("background", &Camera::background);
    fields.Add("target", &Camera::target);
    fields.Add("atmosphere", &Camera::atmosphere);
    fields.Add("floor", &Camera::floor);
    fields.Add("main", &Camera::isMain);
}

Ref<Camera> Camera::main()
{
    Camera* first = nullptr;
    for (Camera* camera : Engine::Get<RenderScene>().cameras) {
        // The first camera marked as main wins at once, even one with a target. Otherwise the
        // lowest order among those without a target wins, the earlier activated on a tie, and null
        // if there are none.
        if (camera->isMain)
            return camera;
        if (!camera->target && (!first || camera->order < first->order))
            first = camera;
    }
    return first;
}

Vec2 Camera::pixelSize() const
{
    return target ? target->size() : Screen::size();
}

float Camera::aspect() const
{
    return pixelSize().x / pixelSize().y;
}

Mat4 Camera::projection() const
{
    const Vec2 half = HalfView(1);
    const float range = farClip - nearClip;
    // The camera looks along +z and w takes the depth, so that after the division nearClip lands
    // at -1 and farClip at 1.
    return {{{1 / half.x, 0, 0, 0},
             {0, 1 / half.y, 0, 0},
             {0, 0, (farClip + nearClip) / range, 1},
             {0, 0, -2 * farClip * nearClip / range, 0}}};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const
{
    const Vec3 seen = rotation().inverse() * (point - position());
    // In the camera's own plane the view has no width to divide by.
    if (std::abs(seen.z) < 1e-6f)
        return {0.5f, 0.5f, 0};
    const Vec2 half = HalfView(seen.z);
    // At a depth of 2 with half.x = 2, a point 1 to the right gives 0.5 + 1 / 2 / 2 = 0.75. Behind
    // the camera half is negative too, which mirrors the point, so callers have to look at the
    // sign of z.
    return {0.5f + seen.x / half.x / 2, 0.5f + seen.y / half.y / 2, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    return Scale(WorldToViewportPoint(point), {pixelSize().x, pixelSize().y, 1});
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const
{
    const Vec2 half = HalfView(point.z);
    return position() + rotation() * Vec3{(point.x * 2 - 1) * half.x, (point.y * 2 - 1) * half.y, point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const
{
    return ViewportToWorldPoint({point.x / pixelSize().x, point.y / pixelSize().y, point.z});
}

void Camera::OnActivate()
{
    Engine::Get<RenderScene>().cameras.push_back(this);
}

void Camera::OnDeactivate()
{
    std::erase(Engine::Get<RenderScene>().cameras, this);
}

Vec2 Camera::HalfView(float depth) const
{
    // The clamp keeps the tangent finite and above zero, whatever the field holds.
    return Vec2{aspect(), 1} * (depth * std::tan(Clamp(fieldOfView, 1, 179) * kDegToRad / 2));
}
