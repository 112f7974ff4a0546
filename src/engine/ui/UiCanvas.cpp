/*
 * Keeps a canvas fitted to its screen or camera and converts between pixels and world positions.
 * `FitToScreen` derives size, pose and scale afresh from `screenSize`, and both conversions rely
 * on the pose it last set. While active, the canvas is listed with the `UiSystem`.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

void UiCanvas::Describe(Fields<UiCanvas>& fields)
{
    fields.Add("order", &UiCanvas::order);
    fields.Add("camera", &UiCanvas::renderCamera);
    fields.Add("planeDistance", &UiCanvas::planeDistance);
}

namespace {

// The smaller ratio lets the whole reference area fit: 2560 by 1080 gives min(1.33, 1) = 1, and so
// a canvas 2560 units wide.
float ScaleFor(Vec2 screen)
{
    return std::min(screen.x / UiCanvas::kReferenceSize.x, screen.y / UiCanvas::kReferenceSize.y);
}

}  // namespace

UiCanvas::UiCanvas() : UiRect(kReferenceSize) {}

void UiCanvas::SetCamera(Ref<Camera> camera)
{
    renderCamera = camera;
    FitToScreen();
}

float UiCanvas::scaleFactor() const
{
    return ScaleFor(screenSize());
}

Vec3 UiCanvas::ScreenToWorld(Vec2 screenPoint) const
{
    // Canvas coordinates start at the centre, pixels at a corner.
    const Vec2 local = (screenPoint - screenSize() / 2) / scaleFactor();
    return object().TransformPoint({local.x, local.y, 0});
}

Vec2 UiCanvas::WorldToScreen(Vec3 pointOnCanvas) const
{
    return object().InverseTransformPoint(pointOnCanvas).xy() * scaleFactor() + screenSize() / 2;
}

void UiCanvas::FitToScreen()
{
    // Asked for once: every canvas is fitted every frame, and the screen's size is looked up in the run's state.
    const Vec2 screen = screenSize();
    const float scale = ScaleFor(screen);
    SetSize(screen / scale);
    if (!renderCamera) {
        Place({screen.x / 2, screen.y / 2, 0}, Quat::Identity(), scale);
        return;
    }
    const Vec3 center = renderCamera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
    const Vec3 top = renderCamera->ViewportToWorldPoint({0.5f, 1.0f, planeDistance});
    // Centre to top is half the height of the view at that distance; doubled and divided by the
    // canvas's height in units it gives world units per canvas unit. `SetSize` must have run
    // before.
    Place(center, renderCamera->rotation(), 2 * Distance(center, top) / size().y);
}

void UiCanvas::OnActivate()
{
    // Size and pose are set before the base class activates.
    FitToScreen();
    UiRect::OnActivate();
    Engine::Get<UiSystem>().Add(*this);
}

void UiCanvas::OnDeactivate()
{
    Engine::Get<UiSystem>().Remove(*this);
}

Vec2 UiCanvas::screenSize() const
{
    return renderCamera ? renderCamera->pixelSize() : Screen::size();
}

void UiCanvas::Place(Vec3 position, Quat rotation, float scale)
{
    SceneObject& canvas = object();
    // The parent's scale is divided out, so that the canvas ends up at `scale` in the world; a
    // parent scaled to zero is ignored to avoid the division.
    const float inherited = canvas.parent() ? canvas.parent()->worldScale().y : 1.0f;
    const Vec3 localScale = Vec3::One() * (inherited != 0 ? scale / inherited : scale);
    if (canvas.localScale() != localScale)
        canvas.SetLocalScale(localScale);
    if (canvas.position() != position || canvas.rotation() != rotation)
        canvas.SetPose(position, rotation);
}
