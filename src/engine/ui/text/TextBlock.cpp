/*
 * Lays out a text by trying font sizes from the largest down until one fits its box. For each size
 * a LineBreaker splits the decoded characters into lines, measured in ems; the one that fits, or
 * the smallest after cutting, writes its glyphs into the block. The character and line buffers
 * live in the block's workspace and are overwritten by each attempt, so only the latest breaker's
 * lines are valid.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

constexpr char32_t kEllipsis = 0x2026;
constexpr float kShrinkStep = 0.95f;
// Absorbs rounding, so that a text exactly as wide as its box still counts as fitting.
constexpr float kSlack = 0.001f;  // ems

/// Control codes, joiners, direction marks and the selectors that follow an emoji.
bool IsUnprintable(char32_t c)
{
    return (c < 0x20 && c != '\n') || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

/// Breaks a text into lines for one font size, working in ems. The lines are written over those of `storage`, whose
/// strings keep their room from one layout to the next; only the first `count` of them are this text's.
class LineBreaker {
public:
    // Dividing the box by the font size puts it in ems: 480 units at size 48 are 10 ems. A line
    // break at the very end adds no line, while two in a row leave an empty one between them.
    LineBreaker(Font& font, std::u32string_view text, const TextBox& box, float fontSize,
                std::vector<std::u32string>& storage)
        : font(font), box(box), fontSize(fontSize), maxWidth(box.size.x / fontSize + kSlack),
          maxHeight(box.size.y / fontSize + kSlack), lines(storage)
    {
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            AddParagraph(text.substr(start, end - start));
            start = end + 1;
        }
    }

    // A split word counts as not fitting even when the lines stay inside the box, so a smaller
    // size is tried first.
    bool Fits() const { return !splitAWord && Width() <= maxWidth && HeightOf(count) <= maxHeight; }

    void CutToFit()
    {
        const std::size_t all = count;
        // One line is kept even if it is too high. The last line kept then gets an ellipsis to
        // show that more followed.
        while (count > 1 && HeightOf(count) > maxHeight)
            --count;
        if (count < all)
            EndWithEllipsis(lines[count - 1]);
        for (std::u32string& line : Lines())
            if (line.size() > 1 && WidthOf(line) > maxWidth)
                EndWithEllipsis(line);
    }

    /// Writes over what `block` held, keeping the room of its glyphs.
    void Place(TextBlock& block) const
    {
        block.glyphs.clear();
        block.fits = true;
        block.fontSize = fontSize;
        block.lineCount = static_cast<int>(count);
        block.size = Vec2(Width(), HeightOf(count)) * fontSize;
        // Alignment shares out the room left over: a block 300 wide in a box of 400 at 0.5 starts
        // at 50.
        block.corner =
            Vec2((box.size.x - block.size.x) * box.alignment.x, (box.size.y - block.size.y) * box.alignment.y);

        // The block's height counts the first line as 1 em, though a line is 1.25 ems high, so the
        // line's top lies 0.125 em above the block. The baseline ends up 0.975 - 0.125 = 0.85 em
        // below the block's top.
        const float topOfFirstLine = block.corner.y + block.size.y + (Font::kLineHeight - 1) / 2 * fontSize;
        float baseline = topOfFirstLine - Font::kBaseline * fontSize;
        for (const std::u32string& line : Lines()) {
            float x = (box.size.x - WidthOf(line) * fontSize) * box.alignment.x;
            for (std::size_t i = 0; i < line.size(); ++i) {
                // x now stands at the end of the character, so the pen goes back by its advance. A
                // space moves x but leaves no glyph.
                x += StepTo(line, i) * fontSize;
                if (line[i] != ' ')
                    block.glyphs.push_back({line[i], Vec2(x - font.Advance(line[i]) * fontSize, baseline)});
            }
            baseline -= LineStep() * fontSize;
        }
    }

private:
    std::span<std::u32string> Lines() const { return {lines.data(), count}; }

    void AddParagraph(std::u32string_view rest)
    {
        // The loop runs at least once, so that an empty paragraph still takes up a line.
        do {
            const std::size_t length = box.wrap ? LengthOfLine(rest) : rest.size();
            if (count == lines.size())
                lines.emplace_back();
            lines[count++].assign(rest.substr(0, length));
            // Spaces at the break are dropped, so the next line does not start with them; if
            // nothing else remains, the paragraph ends.
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
        } while (!rest.empty());
    }

    std::size_t LengthOfLine(std::u32string_view text)
    {
        const std::size_t fitting = CountFitting(text, maxWidth);
        if (fitting == text.size())
            return fitting;
        // Goes back to the last place to break: before a space or after a hyphen. If 9 characters
        // of "one two three" fit, the line ends after 7, as "one two".
        for (std::size_t end = fitting; end > 0; --end)
            if (text[end - 1] != ' ' && (text[end] == ' ' || text[end - 1] == '-'))
                return end;
        splitAWord = true;
        // At least one character is taken even if none fits; otherwise AddParagraph would never
        // end.
        return std::max<std::size_t>(fitting, 1);
    }

    std::size_t CountFitting(std::u32string_view text, float room) const
    {
        std::size_t count = 0;
        while (count < text.size() && (room -= StepTo(text, count)) >= 0)
            ++count;
        return count;
    }

    void EndWithEllipsis(std::u32string& line) const
    {
        line.resize(CountFitting(line, maxWidth - font.Advance(kEllipsis)));
        line += kEllipsis;
    }

    /// From the end of the character before to the end of this one.
    float StepTo(std::u32string_view line, std::size_t i) const
    {
        return font.Advance(line[i]) + (i > 0 ? font.Kerning(line[i - 1], line[i]) : 0.0f);
    }

    float WidthOf(std::u32string_view line) const
    {
        float width = 0;
        for (std::size_t i = 0; i < line.size(); ++i)
            width += StepTo(line, i);
        return width;
    }

    float Width() const
    {
        float width = 0;
        for (const std::u32string& line : Lines())
            width = std::max(width, WidthOf(line));
        return width;
    }

    // Only the steps between lines are scaled: three lines at a spacing of 1 are 1 + 2 * 1.25 =
    // 3.5 ems high.
    float LineStep() const { return Font::kLineHeight * box.lineSpacing; }
    /// A single line needs a box only as high as the font size.
    float HeightOf(std::size_t count) const { return count == 0 ? 0 : 1 + static_cast<float>(count - 1) * LineStep(); }

    Font& font;
    const TextBox& box;
    float fontSize;
    float maxWidth;
    float maxHeight;
    std::vector<std::u32string>& lines;
    std::size_t count = 0;
    bool splitAWord = false;
};

}  // namespace

void TextBlock::LayOut(Font& font, std::string_view text, const TextBox& box)
{
    std::u32string& characters = workspace.characters;
    DecodeUtf8Into(text, characters);
    std::erase_if(characters, IsUnprintable);

    // A floor of 1 keeps the division by the font size valid, and the clamp keeps the smallest
    // size from exceeding the largest.
    const float largest = std::max(box.fontSize, 1.0f);
    const float smallest = std::clamp(box.minFontSize, 1.0f, largest);
    // From 48 the sizes run 48, 45.6, 43.32 and on. The last step is raised to exactly the
    // smallest size, so the equality test below is sure to end the loop.
    for (float size = largest;; size = std::max(size * kShrinkStep, smallest)) {
        LineBreaker lines(font, characters, box, size, workspace.lines);
        if (lines.Fits()) {
            lines.Place(*this);
            return;
        }
        if (size == smallest) {
            lines.CutToFit();
            lines.Place(*this);
            // Place sets fits to true, so this has to come after it.
            fits = false;
            return;
        }
    }
}
