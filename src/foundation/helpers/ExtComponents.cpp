/*
 * Small helpers over engine components. The animator ones share a lookup that goes from the
 * animator to its controller's clips and then to a clip by name. The rigid body ones turn a
 * direction into position freezes, with a common threshold for what counts as a part of it. The
 * rest read or change a single property.
 */
#include "foundation/helpers/ExtComponents.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace {

// A view of the clips, not a copy. It is empty without a controller, so callers find no clip
// instead of following a null pointer.
std::span<const std::shared_ptr<AnimationClip>> ClipsOf(const Animator& animator)
{
    if (!animator.controller())
        return {};
    return animator.controller()->clips();
}

// Gives the first match if names repeat, or null. The clip stays owned by its shared_ptr, so the
// pointer must not be kept beyond it.
const AnimationClip* FindClip(const Animator& animator, std::string_view name)
{
    const auto clips = ClipsOf(animator);
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : found->get();
}

// Ignores the sign and leaves out tiny remainders of float arithmetic: -0.5 counts, 0.0005 does
// not.
bool IsNoticeable(float part)
{
    return std::abs(part) > 0.001f;
}

}  // namespace

bool ExtAnimator::HasClip(const Animator& animator, std::string_view clipName)
{
    return FindClip(animator, clipName) != nullptr;
}

float ExtAnimator::GetAnimatorClipLength(const Animator& animator, std::string_view clipName)
{
    if (const AnimationClip* clip = FindClip(animator, clipName))
        return clip->length();
    Log::Error("GetAnimatorClipLength of clip '{}' not found", clipName);
    return -1;
}

std::vector<std::string> ExtAnimator::GetAllClipNames(const Animator& animator)
{
    std::vector<std::string> names;
    for (const auto& clip : ClipsOf(animator))
        names.push_back(clip->name);
    return names;
}

// Draws each axis on its own, so a call takes three numbers from Random.
Vec3 ExtBounds::GetRandomPoint(const Bounds& bounds)
{
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = Random::Range(bounds.min[axis], bounds.max[axis]);
    return point;
}

bool ExtCamera::IsRenderingLayer(const Camera& camera, int layer)
{
    // The mask keeps the index between 0 and kCount - 1, even for a negative layer.
    return camera.layers.Contains(layer & (Layers::kCount - 1));
}

void ExtImage::SetRGB(UiGraphic& image, float r, float g, float b)
{
    image.SetColor({r, g, b, image.color().a});
}

void ExtImage::SetAlpha(UiGraphic& image, float newAlpha)
{
    image.SetColor(image.color().WithAlpha(newAlpha));
}

void ExtRigidBody::AddConstraintsFromDirXZ(RigidBody& body, Vec3 dir)
{
    if (IsNoticeable(dir.z))
        body.AddFreeze(Freeze::PositionZ);
    if (IsNoticeable(dir.x))
        body.AddFreeze(Freeze::PositionX);
}

// The test for y is the other way round from x and z, and exact: {1, 0, 0} freezes x and y, {1,
// 0.5, 0} only x, and a zero vector only y.
void ExtRigidBody::AddConstraintsFromDir(RigidBody& body, Vec3 dir)
{
    AddConstraintsFromDirXZ(body, dir);
    if (dir.y == 0)
        body.AddFreeze(Freeze::PositionY);
}

// Not the inverse of AddConstraintsFromDir: for {1, 0, 1} that one freezes x, y and z, while this
// frees x alone.
void ExtRigidBody::RemoveConstraintsFromDir(RigidBody& body, Vec3 dir)
{
    if (IsNoticeable(dir.x))
        body.RemoveFreeze(Freeze::PositionX);
    else if (IsNoticeable(dir.y))
        body.RemoveFreeze(Freeze::PositionY);
    else if (IsNoticeable(dir.z))
        body.RemoveFreeze(Freeze::PositionZ);
}

Vec2 RectExtensions::WorldToCanvas(const UiRect& parent, Vec3 worldPosition, Ref<Camera> camera)
{
    const Vec2 inView = (camera ? camera : Camera::main())->WorldToViewportPoint(worldPosition).xy();
    // Viewport coordinates have 0.5 at the middle, so subtracting it moves the origin there. In an
    // 800 by 600 rectangle, {0.75, 0.5} becomes {200, 0}.
    return Scale(inView - Vec2{0.5f, 0.5f}, parent.rect().size());
}

void RenderTextureExtensions::Clear(RenderTexture& texture, Color color)
{
    texture.Clear(color);
}
