#pragma once

#include "engine/scene/Component.h"

class Material;

struct BloomSettings {
    static void Describe(Fields<BloomSettings>& fields);

    bool enabled = true;
    float intensity = 0.3f;
    float threshold = 0.97f;  // of the brightest channel
};

struct VignetteSettings {
    static void Describe(Fields<VignetteSettings>& fields);

    bool enabled = true;
    Color color = Color::Hex(0x404890);
    Vec2 center{0.5f, 0.5f};
    float intensity = 0.2f;  // 1 closes in on the centre
    float smoothness = 0.8f;
    float roundness = 1;  // 0 follows the frame
    float opacity = 1;
    bool rounded = false;  // a circle rather than an oval of the screen's shape
};

struct GradingSettings {
    static void Describe(Fields<GradingSettings>& fields);

    bool enabled = true;
    float exposure = 1;
    float contrast = 1;
    float saturation = 1;
    Color filter = Color::White();
};

/// The effects on a camera's finished picture, as plain values.
struct PostEffects {
    bool antiAliasing = true;
    BloomSettings bloom;
    VignetteSettings vignette;
    GradingSettings colorGrading;
    float chromaticAberration = 0;
    float grain = 0;
};

class PostProfile final : public Asset, public PostEffects {
public:
    static void Describe(Fields<PostProfile>& fields);

    void CopyFrom(const PostProfile& other) { static_cast<PostEffects&>(*this) = other; }
};

/// Applies a profile to everything drawn so far, once the camera on its object has drawn. A camera without one only
/// has its edges smoothed.
class PostProcess final : public Component {
public:
    static void Describe(Fields<PostProcess>& fields);

    std::shared_ptr<PostProfile> profile = std::make_shared<PostProfile>();
};

/// While enabled, draws the picture of the camera on its object through a material, after the post-processing.
class CameraPass : public Component {
public:
    static void Describe(Fields<CameraPass>& fields);

    /// The material to draw with, brought up to date just before; null skips the pass.
    virtual Material* PreparePass() { return material.get(); }

    std::shared_ptr<Material> material;
};
