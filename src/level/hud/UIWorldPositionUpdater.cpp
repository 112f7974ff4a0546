/*
 * Places an interface element over a world object once on activation and then in every late frame.
 * The target's position, plus the offset and a correction for blended physics poses, goes through
 * the camera to the screen and from there onto the canvas.
 */
#include "level/hud/UIWorldPositionUpdater.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiCanvas.h"

namespace {

/// A moving body is drawn a little behind where it is. A badge that ignored that would tremble over its trap.
Vec3 DrawnOffsetOf(const SceneObject& object, const std::vector<BlendedPose>& poses)
{
    // The first pose whose object holds the given one decides. A body at x = 10 that is drawn at
    // 9.8 gives -0.2, and an object in no moving body gives zero.
    for (const BlendedPose& pose : poses)
        if (object.IsInside(*pose.object))
            return pose.position - pose.object->position();
    return {};
}

}  // namespace

void UIWorldPositionUpdater::Describe(Fields<UIWorldPositionUpdater>& fields)
{
    fields.Add("offset", &UIWorldPositionUpdater::offset);
    fields.Add("transformPosToCopy", &UIWorldPositionUpdater::transformPosToCopy);
}

void UIWorldPositionUpdater::OnActivate()
{
    // Camera and canvas are looked up only here, so a change of main camera goes unnoticed until
    // the next activation.
    _camera = Camera::main();
    canvas = GetComponentInParents<UiCanvas>();
    // Without this the element would spend the time until its first late frame at its old place.
    OnLateFrame();
}

void UIWorldPositionUpdater::OnLateFrame()
{
    // Without a target or a camera the element stays where it is.
    if (!transformPosToCopy || !_camera)
        return;
    const std::vector<BlendedPose>& poses = Physics::BlendedPoses();
    // Only movement relative to the camera shows on screen. If target and camera ride the same
    // body, the two offsets cancel out and the drift is zero.
    const Vec3 drift = DrawnOffsetOf(*transformPosToCopy, poses) - DrawnOffsetOf(_camera->object(), poses);
    object().SetPosition(worldToUISpace(transformPosToCopy->position() + offset + drift));
}

Vec3 UIWorldPositionUpdater::worldToUISpace(Vec3 worldPos) const
{
    return canvas->ScreenToWorld(_camera->WorldToScreenPoint(worldPos).xy());
}
