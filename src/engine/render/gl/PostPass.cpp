#include "engine/render/gl/PostPass.h"

#include "engine/render/PostProcess.h"

PostPass::PostPass()
    : pick(Material::Create(Content::Load<Shader>("internal/bloom_pick"))),
      blur(Material::Create(Content::Load<Shader>("internal/blur"))),
      finish(Material::Create(Content::Load<Shader>("internal/finish")))
{}

namespace {

// Kept, since a program's defines are handed on as a string, and a string this long built from its text for every
// frame would allocate in every frame.
const std::string kVignette = "#define VIGNETTE\n";

bool Grades(const GradingSettings& grading)
{
    return grading.enabled && (grading.exposure != 1 || grading.contrast != 1 || grading.saturation != 1 ||
                               grading.filter != Color::White());
}

bool ChangesNothing(const PostEffects& effects, const Surface& surface)
{
    const bool smooths = effects.antiAliasing && !surface.isMultisampled();
    const bool darkens = effects.vignette.enabled && effects.vignette.opacity != 0;
    return !smooths && !effects.bloom.enabled && !darkens && !Grades(effects.colorGrading) &&
           effects.chromaticAberration == 0 && effects.grain == 0;
}

}  // namespace

bool PostPass::Apply(Painter& painter, Surface& surface, const PostEffects& effects, std::span<const Rect> hidden,
                     Color over)
{
    // In software a full-screen pass costs as much as a good part of the scene, and would only copy the picture.
    if (ChangesNothing(effects, surface))
        return false;
    // The cheap effects share one program, so that a fade between profiles never stops to compile another. Grain has a
    // switch of its own, as the shading is costly, but comes only with a fringe, which has one already. So has grading,
    // a tenth of the pass in software where it changes nothing: the menus and cameras with no profile never grade,
    // and every world's look and those that a level fades to do, so no fade crosses it.
    const GradingSettings grading = effects.colorGrading.enabled ? effects.colorGrading : GradingSettings();
    finish->SetVector("_Grade", {grading.exposure, grading.contrast, grading.saturation});
    finish->SetColor("_Filter", grading.filter);
    finish->SetFloat("_Fringe", effects.chromaticAberration);
    finish->SetFloat("_Grain", effects.grain);
    finish->SetColor("_Over", {over.r * over.a, over.g * over.a, over.b * over.a, over.a});
    PrepareVignette(*finish, effects.vignette, surface.size());

    defines.clear();
    if (effects.antiAliasing && !surface.isMultisampled())
        defines += "#define SMOOTH_EDGES\n";
    if (effects.chromaticAberration != 0)
        defines += "#define FRINGE\n";
    if (effects.grain != 0)
        defines += "#define GRAIN\n";
    if (Grades(effects.colorGrading))
        defines += "#define GRADE\n";
    if (effects.bloom.enabled) {
        defines += "#define BLOOM\n";
        PrepareVignette(*blur, effects.vignette, surface.size());
        PrepareBloom(painter, surface, effects.bloom, hidden);
    } else if (effects.vignette.enabled) {
        // Switched as the bloom is, once at the start of a fade, and not by its opacity, which a fade moves.
        defines += kVignette;
    }
    // Read unfiltered, the picture costs less in software for each of the pixels that the pass reads; the fringe's
    // reads are filtered, and then the others are fetched by hand.
    surface.Filter(painter, *finish, defines, effects.chromaticAberration != 0);
    return true;
}

void PostPass::PrepareBloom(Painter& painter, Surface& surface, const BloomSettings& bloom,
                            std::span<const Rect> hidden)
{
    // The glow is a share of the picture's height, whatever the resolution.
    constexpr float kStep = 1.6f / 180;
    const PixelSize small = surface.small(0).size;
    const float across = kStep * float(surface.size().height) / float(surface.size().width) * float(small.width);
    const float up = kStep * float(small.height);

    // What the cards hide, in whole small pixels outward. Each pass works only where a later one reads what it
    // writes: the finishing pass reads the last blur around the shown part of the picture, that blur reads the first
    // one within its reach up and down, and the first reads the pick, which is whole, since what it leaves is cleared.
    const float scale = float(small.width) / float(surface.size().width);
    smallHidden.clear();
    for (const Rect& rect : hidden) {
        const float left = std::floor(rect.x * scale), bottom = std::floor(rect.y * scale);
        const float right = std::ceil(rect.max().x * scale), top = std::ceil(rect.max().y * scale);
        smallHidden.push_back({left, bottom, right - left, top - bottom});
    }
    // Only the largest part is left out: each band is a draw, and the parts of a few cards with round corners cut the
    // small picture into some sixty bands a pass, which cost the main thread more than their pixels saved.
    const auto largest =
        std::ranges::max_element(smallHidden, {}, [](const Rect& rect) { return rect.width * rect.height; });
    const std::span<const Rect> leftOut =
        largest != smallHidden.end() ? std::span(largest, 1) : std::span<const Rect>();
    // The finishing pass reads each small pixel filtered, so one inside the hidden part beside a shown one too.
    constexpr float kFilterReach = 2;
    const float upReach = std::floor(kFarTap * up) + 1;
    Inset(leftOut, kFilterReach, kFilterReach + upReach, firstBlurHidden);
    Inset(leftOut, kFilterReach, kFilterReach, lastBlurHidden);

    pick->SetFloat("_Threshold", bloom.threshold);
    painter.Filter(surface.picture(), surface.small(0), *pick, {}, pickBands.Around(leftOut, small));
    // A hidden part of the picture holds what earlier frames left there, often a bright card, which must not glow
    // through. Each small pixel is picked from the four by four under it, so any that reads a hidden one goes dark.
    if (!smallHidden.empty()) {
        GlState::Switch(GL_SCISSOR_TEST, true);
        for (const Rect& rect : smallHidden) {
            glScissor(int(rect.x), int(rect.y), int(rect.width), int(rect.height));
            painter.Clear(Color::Black(), GL_COLOR_BUFFER_BIT);
        }
        GlState::Switch(GL_SCISSOR_TEST, false);
    }

    PrepareBlur({1 / float(small.width), 0}, across);
    painter.Filter(surface.small(0), surface.small(1), *blur, {}, firstBlurBands.Around(firstBlurHidden, small), false);
    PrepareBlur({0, 1 / float(small.height)}, up);
    painter.Filter(surface.small(1), surface.small(0), *blur, kVignette, lastBlurBands.Around(lastBlurHidden, small),
                   false);

    finish->SetFloat("_Bloom", bloom.intensity);
    painter.BindTexture(GlProgram::kSecondary, surface.small(0).texture);
}

void PostPass::Inset(std::span<const Rect> rects, float sideways, float upAndDown, std::vector<Rect>& inset)
{
    inset.clear();
    for (const Rect& rect : rects)
        if (rect.width > 2 * sideways && rect.height > 2 * upAndDown)
            inset.push_back(
                {rect.x + sideways, rect.y + upAndDown, rect.width - 2 * sideways, rect.height - 2 * upAndDown});
}

void PostPass::PrepareBlur(Vec2 pixel, float step)
{
    // The near and far taps lie so many steps out, and each is shared between the two pixels it falls between as a
    // filtered read would share it.
    const float near = kNearTap * step, far = kFarTap * step;
    const float nearPixel = std::floor(near), farPixel = std::floor(far);
    const float nearShare = near - nearPixel, farShare = far - farPixel;
    blur->SetVector("_Step", {pixel.x, pixel.y});
    blur->SetVector("_Taps", {nearPixel, farPixel});
    blur->SetVector("_Weights",
                    {0.316f * (1 - nearShare), 0.316f * nearShare, 0.0705f * (1 - farShare), 0.0705f * farShare});
}

void PostPass::PrepareVignette(Material& material, const VignetteSettings& vignette, PixelSize size)
{
    const float stretch = vignette.rounded ? float(size.width) / float(size.height) : 1;
    material.SetColor("_VignetteColor", vignette.color.WithAlpha(vignette.enabled ? vignette.opacity : 0));
    material.SetVector("_VignetteFrame", {vignette.center.x, vignette.center.y, stretch, 1});
    // The shade eases in from 1 - smoothness to just past 1 of the distance, scaled by the intensity. The shader is
    // given the ramp as a scale and a start, since in software a division costs every pixel.
    constexpr float kReach = 1.45f, kEnd = 1.001f;
    const float start = 1 - vignette.smoothness, scale = 1 / std::max(kEnd - start, 1e-4f);
    material.SetVector("_VignetteShape", {vignette.intensity * kReach * scale, start * scale, vignette.roundness});
}
