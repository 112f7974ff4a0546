#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

#include <string_view>
#include <vector>

class Animator;
class Camera;
class RenderTexture;
class RigidBody;
class UiGraphic;
class UiRect;

inline namespace ExtensionMethods {

namespace ExtAnimator {

bool HasClip(const Animator& animator, std::string_view clipName);
/// Seconds; -1, with an error, when there is no such clip.
float GetAnimatorClipLength(const Animator& animator, std::string_view clipName);
std::vector<std::string> GetAllClipNames(const Animator& animator);

}  // namespace ExtAnimator

namespace ExtBounds {

Vec3 GetRandomPoint(const Bounds& bounds);

}  // namespace ExtBounds

namespace ExtCamera {

bool IsRenderingLayer(const Camera& camera, int layer);

}  // namespace ExtCamera

namespace ExtImage {

void SetRGB(UiGraphic& image, float r, float g, float b);
void SetAlpha(UiGraphic& image, float newAlpha);

}  // namespace ExtImage

namespace ExtRigidBody {

/// Freezes the position along each of x and z that `dir` has a part in.
void AddConstraintsFromDirXZ(RigidBody& body, Vec3 dir);
/// The same, and along y when `dir` is exactly level.
void AddConstraintsFromDir(RigidBody& body, Vec3 dir);
/// Frees only the first of x, y and z that `dir` has a part in.
void RemoveConstraintsFromDir(RigidBody& body, Vec3 dir);

}  // namespace ExtRigidBody

namespace RectExtensions {

/// Where a point of the world shows in a rectangle that covers the screen, from its middle. By default through the
/// main camera.
Vec2 WorldToCanvas(const UiRect& parent, Vec3 worldPosition, Ref<Camera> camera = {});

}  // namespace RectExtensions

namespace RenderTextureExtensions {

void Clear(RenderTexture& texture, Color color);

}  // namespace RenderTextureExtensions

}  // namespace ExtensionMethods
