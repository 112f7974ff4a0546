#pragma once

#include "engine/ui/Localization.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/TextBlock.h"

/// UTF-8 text, never markup, that wraps and shrinks to fit its rectangle. It shows either a fixed text or a term, which
/// is always in the current language.
class UiText final : public UiGraphic {
public:
    /// Nothing smaller can be read from the sofa.
    static constexpr float kSmallestReadableSize = 28.0f;

    static void Describe(Fields<UiText>& fields);

    /// What is shown.
    std::string text() const;
    /// Drops the term.
    void SetText(std::string text);
    const std::string& term() const { return boundTerm; }
    /// An empty term leaves the fixed text.
    void SetTerm(std::string term) { boundTerm = std::move(term); }
    /// For `{name}` in this term and in any later one.
    void SetParameter(const std::string& name, std::string value) { parameters[name] = std::move(value); }
    void SetParameter(const std::string& name, int value) { SetParameter(name, std::to_string(value)); }

    /// The lines as they are drawn. This needs no window, but the first call loads the fonts.
    const TextBlock& block() const;
    bool Fits() const { return block().fits; }

    Rect contentArea() const override;
    void Paint(UiPainter& painter) const override;

private:
    void PaintGlyphs(UiPainter& painter, Vec2 origin, float stroke, Color color) const;

    std::string fixedText;
    std::string boundTerm;
    TextParameters parameters;
    float size = 48.0f;
    float minSize = kSmallestReadableSize;
    UiAnchor align = UiAnchor::Center;
    bool wrap = true;
    float lineSpacing = 1.0f;
    float outline = 0.0f;  // as a fraction of the font size, like the shadow's offset
    Color outlineColor = Color::Hex(0x2B2D4A);
    Vec2 shadow;
    Color shadowColor = Color::Hex(0x2B2D4A);

    mutable TextBlock composed;
    mutable std::string composedText;
    mutable std::string translated;  // kept from one frame to the next
    mutable TextBox composedBox;
};
