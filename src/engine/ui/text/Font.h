#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Image.h"

#include <memory>
#include <unordered_map>
#include <vector>

/// One character as white pixels whose alpha is its coverage.
struct GlyphPicture {
    Image image;  // empty for a blank
    Vec2 corner;  // of the image, bottom left, in pixels from the pen on the baseline
};

/// The game's typeface: Quicksand Bold, with DejaVu Sans Bold behind it for whatever players call themselves. A
/// character that neither has is shown as U+FFFD. Measures are in ems, so a text breaks the same on every screen.
class Font {
public:
    static constexpr float kLineHeight = 1.25f;
    /// From the top of a line; it puts capitals and digits in the middle of the line.
    static constexpr float kBaseline = 0.975f;

    /// Throws when a font file cannot be opened.
    Font();
    ~Font();

    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    /// With an `outline` above 0, only a stroke that reaches so many pixels to either side of the character's edge.
    GlyphPicture Draw(char32_t character, int pixelSize, int outline);

private:
    class Face;
    struct Glyph {
        Face* face = nullptr;
        char32_t character = 0;
        float advance = 0.0f;
    };

    const Glyph& Find(char32_t character);

    std::vector<std::unique_ptr<Face>> faces;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kernings;
};
