#pragma once

#include "engine/render/gl/Surface.h"

struct PostEffects;
struct BloomSettings;
struct VignetteSettings;

/// Applies post-processing effects to a surface's picture. All but the bloom's blur happens in a single pass.
class PostPass {
public:
    PostPass();

    /// What lies in the `hidden` rectangles is covered when the picture shows, and the bloom leaves it out. `over` is
    /// a plain colour, in straight alpha, laid over the finished picture as blending it would. Whether the pass was
    /// drawn: a pass that would change nothing is not, and lays nothing over the picture either.
    bool Apply(Painter& painter, Surface& surface, const PostEffects& effects, std::span<const Rect> hidden = {},
               Color over = Color::Clear());

private:
    void PrepareBloom(Painter& painter, Surface& surface, const BloomSettings& bloom, std::span<const Rect> hidden);
    /// For a blur along `pixel`, one pixel of the small picture, with taps `step` pixels apart.
    void PrepareBlur(Vec2 pixel, float step);
    void PrepareVignette(Material& material, const VignetteSettings& vignette, PixelSize size);
    /// The `rects` less so much on either side, those that are left.
    static void Inset(std::span<const Rect> rects, float sideways, float upAndDown, std::vector<Rect>& inset);

    /// How many steps out a blur's near and far taps lie.
    static constexpr float kNearTap = 1.385f, kFarTap = 3.231f;

    std::shared_ptr<Material> pick;
    std::shared_ptr<Material> blur;
    std::shared_ptr<Material> finish;
    std::string defines;  // kept from one pass to the next
    // What the cards hide from each of the bloom's passes, in its small pixels, and the rest; kept likewise.
    std::vector<Rect> smallHidden, firstBlurHidden, lastBlurHidden;
    Bands pickBands, firstBlurBands, lastBlurBands;
};
