#include "engine/ui/UiImage.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiPainter.h"

#include <array>

namespace {

struct Patch {
    Rect area;
    Rect uv;
};

/// The four places at which one axis is cut into border, middle and border.
std::array<float, 4> Cuts(float start, float length, float firstBorder, float lastBorder)
{
    return {start, start + firstBorder, start + length - lastBorder, start + length};
}

/// One patch, or nine for a sprite with borders.
struct Patches {
    std::array<Patch, 9> patches;
    std::size_t count = 1;

    std::span<const Patch> all() const { return std::span(patches).first(count); }
};

Patches Slice(const Sprite& sprite, const Rect& area, float cornerScale)
{
    const Rect uv = sprite.uvRect();
    const Vec4 border = sprite.border();
    if (border == Vec4{})
        return {.patches = {Patch{area, uv}}};

    // Corners that do not fit shrink alike on both axes, so that they stay round.
    const float scale = std::min({cornerScale, area.width / std::max(border.x + border.z, 1.0f),
                                  area.height / std::max(border.y + border.w, 1.0f)});
    const Vec2 texel = {uv.width / sprite.size().x, uv.height / sprite.size().y};
    const auto xs = Cuts(area.x, area.width, border.x * scale, border.z * scale);
    const auto ys = Cuts(area.y, area.height, border.y * scale, border.w * scale);
    const auto us = Cuts(uv.x, uv.width, border.x * texel.x, border.z * texel.x);
    const auto vs = Cuts(uv.y, uv.height, border.y * texel.y, border.w * texel.y);

    Patches sliced{.count = 9};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            sliced.patches[y * 3 + x] = {{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]},
                                         {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]}};
        }
    }
    return sliced;
}

/// Up to two convex parts of a picture, each cut by up to two half-planes.
struct Regions {
    std::array<std::array<HalfPlane, 2>, 2> planes;
    std::array<std::size_t, 2> sizes{};
    std::size_t count = 1;

    ConvexRegion operator[](std::size_t index) const { return std::span(planes[index]).first(sizes[index]); }
};

/// A slice of at most half a turn, between two angles in radians clockwise from the top.
std::array<HalfPlane, 2> Wedge(Vec2 center, float from, float to)
{
    return {{{center, {std::cos(from), -std::sin(from)}}, {center, {-std::cos(to), std::sin(to)}}}};
}

Regions Sweep(Vec2 center, float start, float angle)
{
    const float middle = start + angle / 2;
    return {
        .planes = {Wedge(center, start, middle), Wedge(center, middle, start + angle)}, .sizes = {2, 2}, .count = 2};
}

Regions HalfPlaneOnly(HalfPlane half)
{
    return {.planes = {{{half}}}, .sizes = {1}};
}

Regions FilledRegions(UiFill fill, float amount, const Rect& area)
{
    if (amount >= 1)
        return {};
    const Vec2 filled = area.size() * amount;
    const float angle = 2 * kPi * amount;
    switch (fill) {
    case UiFill::FromLeft: return HalfPlaneOnly({area.min() + filled, {-1, 0}});
    case UiFill::FromRight: return HalfPlaneOnly({area.max() - filled, {1, 0}});
    case UiFill::FromBottom: return HalfPlaneOnly({area.min() + filled, {0, -1}});
    case UiFill::FromTop: return HalfPlaneOnly({area.max() - filled, {0, 1}});
    case UiFill::Clockwise: return Sweep(area.center(), 0, angle);
    case UiFill::CounterClockwise: return Sweep(area.center(), -angle, angle);
    }
    return {.count = 0};
}

}  // namespace

void UiImage::Describe(Fields<UiImage>& fields)
{
    fields.Inherit<UiGraphic>();
    fields.Add("sprite", &UiImage::shownSprite);
    fields.Add("fill", &UiImage::fill);
    fields.Add("fillAmount", &UiImage::amount);
    fields.Add("cornerScale", &UiImage::cornerScale);
    fields.Add("keepAspect", &UiImage::keepAspect);
}

Rect UiImage::contentArea() const
{
    const Rect room = area();
    if (!keepAspect || !shownSprite)
        return room;
    const Vec2 natural = shownSprite->size();
    const Vec2 size = natural * std::min(room.width / natural.x, room.height / natural.y);
    const Vec2 corner = room.center() - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

std::shared_ptr<Texture> UiImage::picture() const
{
    return shownSprite ? shownSprite->texture() : nullptr;
}

/// A middle stretched at least this much shows level 0 of the picture alone, with room to spare below the level that
/// the driver's bias of mipmaps would blend in, and then comes out the same drawn with no picture.
constexpr float kLeastPlainStretch = 2.0f;

void UiImage::Paint(UiPainter& painter) const
{
    const Rect whole = contentArea();
    if (amount <= 0 || whole.width <= 0 || whole.height <= 0)
        return;
    const Patches sliced =
        shownSprite ? Slice(*shownSprite, whole, cornerScale) : Patches{.patches = {Patch{whole, {0, 0, 1, 1}}}};
    const std::span<const Patch> patches = sliced.all();

    // A white middle is drawn with no picture, which the software renderer shades at a fraction of the cost of
    // sampling one; at the same colour to the bit, as long as smoothing sees only white texels there.
    bool isPlainMiddle = false;
    if (patches.size() == 9 && !material() && shownSprite->isWhiteInside()) {
        const Vec2 texels = Scale(patches[4].uv.size(), picture()->size());
        const float pixels = painter.leastPixelsPerUnit();
        isPlainMiddle = patches[4].area.width * pixels >= kLeastPlainStretch * texels.x &&
                        patches[4].area.height * pixels >= kLeastPlainStretch * texels.y;
    }

    painter.Use(picture(), material());
    const Regions regions = FilledRegions(fill, amount, whole);
    for (std::size_t region = 0; region < regions.count; ++region)
        for (std::size_t patch = 0; patch < patches.size(); ++patch)
            if (!isPlainMiddle || patch != 4)
                painter.Quad(patches[patch].area, patches[patch].uv, color(), regions[region]);

    // The middle of a sliced card hides the scene behind it, which then need not be drawn there, and so do its sides
    // where they are straight. A pixel is left at the outer edge, where the picture's filtering may soften it. A plain
    // middle comes in a batch after the rest, which the cover must not hide: so the cover goes with the batch of the
    // rest, and hides only what came before the picture.
    if (patches.size() == 9 && amount >= 1 && color().a >= 1 && !material() && shownSprite->isOpaqueInside()) {
        const Rect& middle = patches[4].area;
        const float edge = 1 / std::max(painter.pixelsPerUnit(), 1e-3f);
        bool isCovered = false;
        if (shownSprite->isOpaqueAcross()) {
            const float left = patches[3].area.x + edge, right = patches[5].area.max().x - edge;
            painter.Cover({left, middle.y, right - left, middle.height});
            isCovered = true;
        }
        if (shownSprite->isOpaqueUpAndDown()) {
            const float bottom = patches[1].area.y + edge, top = patches[7].area.max().y - edge;
            painter.Cover({middle.x, bottom, middle.width, top - bottom});
            isCovered = true;
        }
        if (!isCovered)
            painter.Cover(middle);
    }
    if (!isPlainMiddle)
        return;
    painter.Use(nullptr, nullptr);
    for (std::size_t region = 0; region < regions.count; ++region)
        painter.Quad(patches[4].area, patches[4].uv, color(), regions[region]);
}
