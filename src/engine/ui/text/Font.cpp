/*
 * Measures and draws single characters through SDL_ttf, choosing for each the first face that has
 * it. Measures are taken once at a large fixed size and divided down to ems, while pictures are
 * drawn at the pixel size asked for. Find settles which face and which character stand for a
 * requested one, and the other calls build on its cached answer.
 */
#include "engine/ui/text/Font.h"

#include "engine/ui/text/Utf8.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

struct FontFile {
    const char* path;
    const char* package;
};

// The order is the order of preference, and the last face also supplies the replacement character.
constexpr FontFile kFontFiles[] = {
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
};

// SDL measures in whole pixels; at this size the rounding is too small to see.
constexpr int kMeasuringSize = 1000;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_ttf counts its initialisations, so each face can hold one of these and the library stays up
// until the last is gone.
struct TtfLibrary {
    TtfLibrary() { TTF_Init(); }
    ~TtfLibrary() { TTF_Quit(); }
};

FontHandle Open(const FontFile& file)
{
    FontHandle font(TTF_OpenFont(file.path, kMeasuringSize), TTF_CloseFont);
    if (!font)
        throw std::runtime_error(fmt::format("Cannot open the font {}: install {}.", file.path, file.package));
    // Hinting would fit the outlines to the pixel grid of one size, and measures taken at the
    // large size would not carry over to others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y)
{
    // The pitch is in bytes and may include padding, so the row is found in bytes before its
    // pixels are read as 32-bit values with alpha in the top byte.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
}

// The bounds start inside out, so a surface without ink gives a negative width: one 20 pixels wide
// gives 0 - 20. Trimmed takes that as a blank.
SDL_Rect InkOf(const SDL_Surface& surface)
{
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

/// Cuts the character out of SDL's line-high surface. A clear border keeps filtering off its neighbours in the atlas.
Image Trimmed(const SDL_Surface& surface)
{
    const SDL_Rect ink = InkOf(surface);
    if (ink.w <= 0)
        return {};
    Image image(ink.w + 2, ink.h + 2, Color(1, 1, 1, 0));
    // Only alpha is written, as the image is already white. Ink goes one pixel in from each edge:
    // with ink 10 wide the image is 12 wide, and the first ink pixel has its alpha at (12 + 1) * 4
    // + 3 = 55.
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x)
            image.rgba[((y + 1) * image.width + x + 1) * 4 + 3] = AlphaAt(surface, ink.x + x, ink.y + y);
    return image;
}

}  // namespace

/// One font file, opened twice because every change of size empties SDL's cache of measures.
class Font::Face {
public:
    explicit Face(const FontFile& file) : ruler(Open(file)), pen(Open(file)) {}

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(ruler.get(), character) != 0; }

    float Advance(char32_t character) const
    {
        int advance = 0;
        TTF_GlyphMetrics32(ruler.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuringSize;
    }

    // SDL's query for a pair reads only the old kind of kerning table, which Quicksand does not have.
    float Kerning(char32_t left, char32_t right) const
    {
        // Both widths contain the same two advances, so their difference is the kerning alone:
        // 1180 against 1200 pixels gives -0.02 em.
        const std::string pair = EncodeUtf8(std::u32string{left, right});
        return static_cast<float>(Width(pair, true) - Width(pair, false)) / kMeasuringSize;
    }

    GlyphPicture Draw(char32_t character, int pixelSize, int outline) const
    {
        // The metrics are read without the outline, which is set only for the rendering below; the
        // pen keeps the outline of the last call, so it has to be cleared first.
        TTF_SetFontOutline(pen.get(), 0);
        TTF_SetFontSize(pen.get(), pixelSize);
        int left = 0, right = 0, bottom = 0, top = 0;
        TTF_GlyphMetrics32(pen.get(), character, &left, &right, &bottom, &top, nullptr);

        TTF_SetFontOutline(pen.get(), outline);
        const Surface surface(TTF_RenderGlyph32_Blended(pen.get(), character, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface)
            return {};
        Image image = Trimmed(*surface);
        // The picture is centred on the plain character's box, which holds with or without an
        // outline because a stroke and the border grow evenly on both sides. With left 2, right 12
        // and an image 12 wide, the corner is at (14 - 12) / 2 = 1, one pixel before the ink.
        const Vec2 corner((left + right - image.width) / 2.0f, (bottom + top - image.height) / 2.0f);
        return {std::move(image), corner};
    }

private:
    int Width(const std::string& text, bool kerned) const
    {
        int width = 0;
        TTF_SetFontKerning(ruler.get(), kerned);
        TTF_SizeUTF8(ruler.get(), text.c_str(), &width, nullptr);
        return width;
    }

    // The library must be declared before the fonts: it is then initialised before they open and
    // shut down after they close.
    TtfLibrary library;
    FontHandle ruler;
    FontHandle pen;
};

Font::Font()
{
    for (const FontFile& file : kFontFiles)
        faces.push_back(std::make_unique<Face>(file));
}

Font::~Font() = default;

float Font::Advance(char32_t character)
{
    return Find(character).advance;
}

float Font::Kerning(char32_t left, char32_t right)
{
    // The left character fills the upper 32 bits and the right one the lower, so AV and VA have
    // different keys; AV is 0x4100000056.
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right, 0.0f);
    if (isNew) {
        // The second Find may add an entry, but references into an unordered_map survive a rehash,
        // so the first stays valid.
        const Glyph& first = Find(left);
        const Glyph& second = Find(right);
        // A pair from two different faces has no common kerning and keeps the 0 it was entered
        // with.
        if (first.face == second.face)
            entry->second = first.face->Kerning(first.character, second.character);
    }
    return entry->second;
}

GlyphPicture Font::Draw(char32_t character, int pixelSize, int outline)
{
    const Glyph& glyph = Find(character);
    return glyph.face->Draw(glyph.character, pixelSize, outline);
}

const Font::Glyph& Font::Find(char32_t character)
{
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) {
        const auto owner = std::ranges::find_if(faces, [&](const auto& face) { return face->Has(character); });
        Face* face = owner != faces.end() ? owner->get() : faces.back().get();
        const char32_t shown = owner != faces.end() ? character : kReplacementCharacter;
        // The substitute is stored under the requested character, so the faces are searched only
        // once for it.
        entry->second = {face, shown, face->Advance(shown)};
    }
    return entry->second;
}
