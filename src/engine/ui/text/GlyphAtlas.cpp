/*
 * Draws each character once per style and packs the pictures in rows from the top of a texture
 * page. A lookup that misses draws the glyph, makes room, copies the pixels in and records where
 * they lie. A full page is replaced by an empty one and the index is cleared with it.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr float kSmallestSize = 12.0f;
constexpr float kLargestSize = 320.0f;
constexpr float kStepsPerDoubling = 3.0f;
constexpr float kWidestOutline = 0.5f;
// Glyphs land between pixels; a little more detail than the screen has keeps them crisp there.
constexpr float kOversampling = 1.3f;

}  // namespace

GlyphStyle GlyphStyle::For(float pixelsPerEm, float outline)
{
    // At 40 or 48 pixels per em, oversampling gives 52 or 62.4, and both round up to step 18,
    // which is size 64. An outline above 0 is at least one pixel, since 0 would mean the filled
    // letter.
    const float step = std::ceil(std::log2(std::max(kSmallestSize, pixelsPerEm * kOversampling)) * kStepsPerDoubling);
    const float size = std::min(std::exp2(step / kStepsPerDoubling), kLargestSize);
    return {RoundToInt(size), outline > 0 ? std::max(RoundToInt(size * std::min(outline, kWidestOutline)), 1) : 0};
}

GlyphAtlas::GlyphAtlas(Font& font) : font(font)
{
    BeginPage();
}

const AtlasGlyph& GlyphAtlas::Find(char32_t character, GlyphStyle style)
{
    if (const auto known = glyphs.find({style, character}); known != glyphs.end())
        return known->second;

    const auto [image, corner] = font.Draw(character, style.size, style.outline);
    AtlasGlyph glyph;
    if (image.width > 0) {
        // This may begin a new page and clear the index, so the position is read and the entry
        // stored only afterwards.
        MakeRoom(image.width, image.height);
        page->SetRegion(nextX, rowTop, image);
        const float pixel = 1.0f / style.size;
        const Vec2 texel{1.0f / kPageWidth, 1.0f / kPageHeight};
        glyph.area = {corner.x * pixel, corner.y * pixel, image.width * pixel, image.height * pixel};
        // Rows are packed from the top but v counts from the bottom: a glyph 64 high in the first
        // row starts at 1 - 64 / 1024 = 0.9375.
        glyph.uv = {nextX * texel.x, 1 - (rowTop + image.height) * texel.y, image.width * texel.x,
                    image.height * texel.y};
        nextX += image.width;
    }
    // Blanks are stored too, with an empty area, so they are not drawn again.
    return glyphs[{style, character}] = glyph;
}

void GlyphAtlas::BeginPage()
{
    page = Texture::Create(Image(kPageWidth, kPageHeight, Color(1, 1, 1, 0)));
    page->hasMipmaps = false;
    page->keepsPixels = false;
    glyphs.clear();
    nextX = rowTop = rowHeight = 0;
}

void GlyphAtlas::MakeRoom(int width, int height)
{
    if (nextX + width > kPageWidth) {
        nextX = 0;
        rowTop += std::exchange(rowHeight, 0);
    }
    if (rowTop + height > kPageHeight)
        BeginPage();
    rowHeight = std::max(rowHeight, height);
}
