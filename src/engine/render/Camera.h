#pragma once

#include "engine/scene/Component.h"

class Atmosphere;
class MeshRenderer;
class RenderTexture;

/// What a camera starts from: the sky, its background colour, or what earlier cameras drew (with or without depth).
enum class ClearMode { Sky, Color, Depth, Nothing };

/// Looks along its object's forward axis. Screen and viewport points start at the bottom left, and their z is the
/// distance along that axis.
class Camera final : public Component {
public:
    /// Ahead of the components that look for the main camera when they wake.
    static constexpr int kRunOrder = -100;

    static void Describe(Fields<Camera>& fields);
    /// The active camera that is marked `main`; failing that, the first that draws to the screen. May be empty.
    static Ref<Camera> main();

    /// Of the render texture, or else of the screen.
    Vec2 pixelSize() const;
    float aspect() const;
    bool clearsColor() const { return clear == ClearMode::Sky || clear == ClearMode::Color; }
    /// From the camera's own space to OpenGL's clip space.
    Mat4 projection() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    void OnActivate() override;
    void OnDeactivate() override;

    float fieldOfView = 40;  // vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 300;
    int order = 0;  // a higher one draws later
    LayerMask layers = LayerMask::All();
    ClearMode clear = ClearMode::Sky;
    Color background = Color::Hex(0xcfe8fa);
    std::shared_ptr<RenderTexture> target;
    Ref<Atmosphere> atmosphere;  // in place of the scene's
    /// A solid thing whose flat top hides from this camera whatever lies under it, as a stage that it films: its
    /// shadows are shaded only where a sight line meets them above that top.
    Ref<MeshRenderer> floor;
    bool isMain = false;

private:
    /// Half of what is seen at that depth.
    Vec2 HalfView(float depth) const;
};
