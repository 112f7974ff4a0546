/*
 * Shows a fixed text or a translated term by laying it out into a cached block and painting that
 * block from the glyph atlas. Measuring and painting both go through block(), which redoes the
 * layout only when the string or the box has changed. Paint then draws from back to front: shadow,
 * outline, letters.
 */
#include "engine/ui/UiText.h"

#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/text/GlyphAtlas.h"

void UiText::Describe(Fields<UiText>& fields)
{
    fields.Inherit<UiGraphic>();
    fields.Add("text", &UiText::fixedText);
    fields.Add("term", &UiText::boundTerm);
    fields.Add("parameters", &UiText::parameters);
    fields.Add("size", &UiText::size);
    fields.Add("minSize", &UiText::minSize);
    fields.Add("align", &UiText::align);
    fields.Add("wrap", &UiText::wrap);
    fields.Add("lineSpacing", &UiText::lineSpacing);
    fields.Add("outline", &UiText::outline);
    fields.Add("outlineColor", &UiText::outlineColor);
    fields.Add("shadow", &UiText::shadow);
    fields.Add("shadowColor", &UiText::shadowColor);
    fields.Operation("SetText", &UiText::SetText);
    fields.Operation("SetTerm", &UiText::SetTerm);
}

std::string UiText::text() const
{
    return boundTerm.empty() ? fixedText : Localization::Translate(boundTerm, parameters);
}

void UiText::SetText(std::string text)
{
    fixedText = std::move(text);
    boundTerm.clear();
}

// The reference is to the cached block, so a later call may write over what it shows.
const TextBlock& UiText::block() const
{
    const TextBox box = {area().size(), PointOf(align), size, minSize, lineSpacing, wrap};
    // A fixed text is compared where it lies, rather than copied every frame.
    const std::string* current = &fixedText;
    if (!boundTerm.empty()) {
        Localization::TranslateInto(boundTerm, parameters, translated);
        current = &translated;
    }
    // The comparison covers everything the layout depends on, language included, since a term is
    // translated before it is compared. Colours, outline and shadow are left out because they move
    // no glyph.
    if (*current != composedText || box != composedBox) {
        composed.LayOut(Engine::Get<UiSystem>().font(), *current, box);
        composedText = *current;
        composedBox = box;
    }
    return composed;
}

Rect UiText::contentArea() const
{
    const TextBlock& lines = block();
    const Vec2 corner = area().min() + lines.corner;
    return {corner.x, corner.y, lines.size.x, lines.size.y};
}

void UiText::Paint(UiPainter& painter) const
{
    const Vec2 origin = area().min();
    // This call to block() also brings the cached block up to date; PaintGlyphs reads that block
    // directly and must not run before it.
    const Vec2 shadowOrigin = origin + shadow * block().fontSize;
    // Seen through fading letters, the layers under them would darken them; so those fade faster.
    const float opacity = color().a * painter.alpha();
    // With a colour alpha of 1 and a painter alpha of 0.5, opacity is 0.5 and backing is 0.25.
    const float backing = color().a * opacity * opacity;

    if (shadow != Vec2{}) {
        const Color faded = shadowColor.WithAlpha(shadowColor.a * backing);
        if (outline > 0)
            PaintGlyphs(painter, shadowOrigin, outline, faded);
        PaintGlyphs(painter, shadowOrigin, 0, faded);
    }
    if (outline > 0)
        PaintGlyphs(painter, origin, outline, outlineColor.WithAlpha(outlineColor.a * backing));
    PaintGlyphs(painter, origin, 0, color());
}

void UiText::PaintGlyphs(UiPainter& painter, Vec2 origin, float stroke, Color color) const
{
    GlyphAtlas& atlas = Engine::Get<UiSystem>().glyphAtlas();
    const float em = composed.fontSize;
    // The style follows the size on the screen, not in canvas units, so a scaled canvas gets
    // glyphs of matching detail.
    const GlyphStyle style = GlyphStyle::For(em * painter.pixelsPerUnit(), stroke);
    for (const PlacedGlyph& placed : composed.glyphs) {
        const AtlasGlyph& glyph = atlas.Find(placed.character, style);
        const Vec2 corner = origin + placed.pen + glyph.area.min() * em;
        // The texture is asked for again after each Find, because Find may have begun a new page.
        painter.Use(atlas.texture(), material());
        painter.Quad({corner.x, corner.y, glyph.area.width * em, glyph.area.height * em}, glyph.uv, color);
    }
}
