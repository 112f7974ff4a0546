#pragma once

#include "engine/math/Bounds.h"

#include <map>
#include <memory>

class Font;
class Texture;

/// The size at which characters are drawn into the atlas, in pixels.
struct GlyphStyle {
    /// Sizes come in steps, so that a text whose scale is animated does not flood the atlas. `outline` is in ems.
    static GlyphStyle For(float pixelsPerEm, float outline);

    int size = 0;
    int outline = 0;

    auto operator<=>(const GlyphStyle&) const = default;
};

struct AtlasGlyph {
    Rect area;  // ems from the pen
    Rect uv;
};

/// The characters that have been shown, packed row by row into one texture. When that is full, a new one is begun.
class GlyphAtlas {
public:
    explicit GlyphAtlas(Font& font);

    /// The glyph lies on what `texture` gives after this call, and the reference holds until the next.
    const AtlasGlyph& Find(char32_t character, GlyphStyle style);
    const std::shared_ptr<Texture>& texture() const { return page; }

private:
    void BeginPage();
    void MakeRoom(int width, int height);

    Font& font;
    std::shared_ptr<Texture> page;
    std::map<std::pair<GlyphStyle, char32_t>, AtlasGlyph> glyphs;
    int nextX = 0;
    int rowTop = 0;
    int rowHeight = 0;
};
