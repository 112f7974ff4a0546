#pragma once

#include "engine/math/Vector.h"

#include <string>
#include <string_view>
#include <vector>

class Font;

/// The room that a text has, and how it may use it. Lengths are canvas units.
struct TextBox {
    Vec2 size;
    Vec2 alignment;  // 0..1 from the left and from the bottom
    float fontSize = 0.0f;
    float minFontSize = 0.0f;
    float lineSpacing = 1.0f;
    bool wrap = true;

    bool operator==(const TextBox&) const = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    Vec2 pen;  // on the baseline, from the bottom left of the box
};

/// A text broken into lines and placed in its box.
struct TextBlock {
    /// Lays the text out again over whatever this held, at the largest size at which it fits; what is too long even at
    /// the smallest ends in an ellipsis. The glyphs and the working lines keep their room, so that a text laid out
    /// again at much its old length, as one whose box is animated is every frame, allocates nothing.
    void LayOut(Font& font, std::string_view text, const TextBox& box);

    std::vector<PlacedGlyph> glyphs;
    Vec2 corner;  // bottom left of the lines, from the bottom left of the box
    Vec2 size;
    float fontSize = 0.0f;
    int lineCount = 0;
    /// Nothing was cut off, no word was split, and nothing sticks out.
    bool fits = true;

private:
    struct Workspace {
        std::u32string characters;
        std::vector<std::u32string> lines;
    };
    Workspace workspace;
};
