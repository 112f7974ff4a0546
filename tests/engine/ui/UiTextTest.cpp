/*
 * Checks the texts of the game and how they are laid out: the language files against English,
 * terms with parameters and fallbacks, wrapping and shrinking to a box, the check for text
 * problems, and UTF-8. The layout tests set a text and a box size and then read block(), which has
 * to reflect both. One test compares a text that is used again and again with a new one at each
 * step. Expected errors are announced to the world before the call that causes them.
 */
#include "engine/ui/UiText.h"
#include "engine/ui/text/Utf8.h"
#include "support/TestWorld.h"
#include "support/UiChecks.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace {

using testing::Contains;
using testing::HasSubstr;

// The marks in braces, such as {who} and {n}. A set leaves out order and repeats, so a translation
// may move a parameter or use it twice.
std::set<std::string> MarksOf(const std::string& text)
{
    static const std::regex mark(R"(\{\w+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), mark), std::sregex_token_iterator()};
}

TEST(Localization, EveryLanguageHasEveryTermWithTheSameParameters)
{
    TestWorld world;
    const DataNode english = Content::Data("texts/en");
    for (const std::string_view language : Localization::kLanguages) {
        const DataNode texts = Content::Data(fmt::format("texts/{}", language));
        // Equal counts, together with the search for each English term below, rule out terms that
        // only the other language has.
        EXPECT_EQ(texts.entries().size(), english.entries().size()) << language;
        for (const auto& [term, text] : english.entries()) {
            ASSERT_TRUE(texts[term]) << language << " lacks " << term;
            EXPECT_EQ(MarksOf(texts[term].text()), MarksOf(text.text())) << texts[term].where();
        }
    }
}

TEST(Localization, ATextFollowsTheLanguageAndFallsBackToEnglish)
{
    TestWorld world;
    world.WriteContent("texts/en.yaml", "HELLO: \"Hello {who}, {n} {left}\"\nBYE: \"Bye {who}\"");
    world.WriteContent("texts/de.yaml", "HELLO: \"Grüß dich, {who}\"");
    world.Add("- UiText: {term: HELLO}");
    auto& text = world.Get<UiText>();
    // A value that looks like a mark itself: it must appear as it is and not be replaced by the 3
    // given to n. The mark {left} has no value and stays.
    text.SetParameter("who", "{n}");
    text.SetParameter("n", 3);
    EXPECT_EQ(text.text(), "Hello {n}, 3 {left}");

    Localization::SetLanguage("de");
    EXPECT_EQ(text.text(), "Grüß dich, {n}");
    // The German file has no BYE, so the English text appears, with the parameter set before the
    // change of term.
    text.SetTerm("BYE");
    EXPECT_EQ(text.text(), "Bye {n}");
    // With a name that is no language the text must still read as before.
    Localization::SetLanguage("../settings/layers");
    EXPECT_EQ(text.text(), "Bye {n}");

    world.ExpectError("NOWHERE");
    text.SetTerm("NOWHERE");
    // A term that is found nowhere shows its own name; two reads must log the error only once.
    EXPECT_EQ(text.text() + text.text(), "NOWHERENOWHERE");
    EXPECT_EQ(world.CountLogged("NOWHERE"), 1);
    text.SetText("12");
    EXPECT_EQ(text.text(), "12");
}

// The measures come in this order: break lines at the full size of 48, then shrink down to 28 at
// the least, then give up and report that the text does not fit. "one two three" breaks in a box
// of 200 by 120, but a box of 220 by 48 has height for one line only, so there it shrinks. A
// single long word shrinks before it is broken.
TEST(UiText, WrapsThenShrinksThenCuts)
{
    struct Case {
        const char* text;
        Vec2 box;
        int lines;
        bool isShrunk;
        bool fits;
    };
    const Case cases[] = {
        {"", {400, 48}, 0, false, true},
        {"one two three", {400, 48}, 1, false, true},
        {"one\n\nthree", {400, 200}, 3, false, true},
        {"one two three", {200, 120}, 2, false, true},
        {"one two three", {220, 48}, 1, true, true},
        {"Einstellungen", {240, 200}, 1, true, true},
        {"Einstellungen", {130, 200}, 2, true, false},
        {"one two three four five six", {150, 40}, 1, true, false},
    };
    TestWorld world;
    world.Add("- {UiRect: {}, UiText: {size: 48}}");
    auto& text = world.Get<UiText>();
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", c.text, ToString(c.box)));
        text.SetText(c.text);
        world.Get<UiRect>().SetSize(c.box);
        const TextBlock& block = text.block();
        EXPECT_EQ(block.lineCount, c.lines);
        EXPECT_EQ(block.fontSize < 48, c.isShrunk);
        EXPECT_EQ(block.fits, c.fits);
        EXPECT_GE(block.fontSize, 28);
        EXPECT_LE(block.size.x, c.box.x + 0.1f);
        EXPECT_LE(block.size.y, c.box.y + 0.1f);
    }
    // Still the block of the last case, which is too long for its box at any allowed size; a new
    // case at the end of the table must also be one that is cut.
    EXPECT_EQ(text.block().glyphs.back().character, U'…');
}

// A text keeps the storage of its last layout; whatever it shows next must be laid out as a new text would be.
TEST(UiText, ALayoutInKeptStorageMatchesAFreshOne)
{
    struct Step {
        const char* text;
        Vec2 box;
    };
    // Long and short texts take turns, with a cut one and an empty one among them, so that glyphs,
    // lines or a font size left from the step before would show.
    const Step steps[] = {
        {"one two three four five six seven", {300, 300}},
        {"ab", {300, 300}},
        {"one two three four five six seven eight nine", {150, 40}},
        {"zebra\nquay", {300, 300}},
        {"", {300, 300}},
        {"Einstellungen", {130, 200}},
        {"yes", {400, 48}},
    };
    TestWorld world;
    world.Add("- {name: Kept, UiRect: {}, UiText: {size: 48}}");
    // Found by name, because the world gains another UiText in each step.
    UiText& kept = *world.Object("Kept").GetComponent<UiText>();
    for (const Step& step : steps) {
        SCOPED_TRACE(fmt::format("{} in {}", step.text, ToString(step.box)));
        kept.SetText(step.text);
        world.Object("Kept").GetComponent<UiRect>()->SetSize(step.box);
        const TextBlock& block = kept.block();

        // Given the same text and box as the kept one, but with no earlier layout behind it.
        SceneObject& fresh = *world.Add("- {UiRect: {}, UiText: {size: 48}}");
        fresh.GetComponent<UiText>()->SetText(step.text);
        fresh.GetComponent<UiRect>()->SetSize(step.box);
        const TextBlock& expected = fresh.GetComponent<UiText>()->block();

        EXPECT_EQ(block.lineCount, expected.lineCount);
        EXPECT_EQ(block.fontSize, expected.fontSize);
        EXPECT_EQ(block.fits, expected.fits);
        EXPECT_EQ(block.size, expected.size);
        EXPECT_EQ(block.corner, expected.corner);
        // Stops the test on a mismatch, since the loop uses one index for both lists.
        ASSERT_EQ(block.glyphs.size(), expected.glyphs.size());
        for (std::size_t i = 0; i < block.glyphs.size(); ++i) {
            EXPECT_EQ(block.glyphs[i].character, expected.glyphs[i].character) << i;
            EXPECT_EQ(block.glyphs[i].pen, expected.glyphs[i].pen) << i;
        }
    }
}

TEST(UiText, TheCheckNamesMissingSmallAndOverflowingTexts)
{
    TestWorld world("fixtures/ui_kit");
    // The kit has to pass without a problem, which shows that the check does not complain about
    // sound texts.
    EXPECT_THAT(TextProblems(world.Object("Kit")), testing::IsEmpty());

    // One child for each kind of problem: a translation too long for its box, a missing term and a
    // small font. The first is switched off and must be checked all the same.
    const auto problems = TextProblems(*world.Add(R"(
- UiRect: {size: [100, 50]}
  children:
    - {name: A, active: false, UiText: {term: IDS_INTRO_INFO2}}
    - {name: B, UiText: {term: NOWHERE}}
    - {name: C, UiText: {text: x, size: 20}}
)"));
    for (const char* expected : {"A (de): \"Tippe", "B (pt): there is no term", "C (en): \"x\" is too small"})
        EXPECT_THAT(problems, Contains(HasSubstr(expected)));
}

TEST(Utf8, BrokenSequencesBecomeReplacementCharacters)
{
    EXPECT_EQ(DecodeUtf8("aß€😀"), U"aß€😀");
    EXPECT_EQ(EncodeUtf8(U"aß€😀"), "aß€😀");
    // A broken sequence gives one replacement character, however many bytes it has, and the z
    // after it must not be swallowed.
    for (const char* broken : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_EQ(DecodeUtf8(std::string(broken) + "z"), U"\uFFFDz");
}

}  // namespace
