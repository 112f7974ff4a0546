/*
 * Draws small canvases from scene text and checks the pixels of a screenshot. The fixture puts a
 * black backdrop under everything; Show adds a canvas with the given children and captures the
 * screen, and Is and Count then read that stored picture. After a change to the scene a test must
 * call Capture again, or it would look at the old picture. One test also reads the draw lists,
 * since pixels alone cannot tell how a mask was split into batches.
 */
#include "engine/render/Screen.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/text/Utf8.h"
#include "support/Screenshot.h"
#include "support/TestWorld.h"

#include <set>

namespace {

constexpr Color kBlack = Color::Black();
constexpr Color kWhite = Color::White();
constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kBlue = Color::Hex(0x0000FF);

/// A black screen, looked at in canvas units from its middle.
class UiPixels : public testing::Test {
protected:
    // The canvas measures 1920 by 1080 units and the screen 640 by 360 pixels, which keeps the
    // pictures small; points less than 3 units apart can fall on the same pixel.
    static constexpr int kUnitsPerPixel = 3;

    UiPixels()
    {
        Screen::SetResolution(1920 / kUnitsPerPixel, 1080 / kUnitsPerPixel);
        // Order -9 puts the backdrop below the canvases that the tests add, so a spot where
        // nothing is drawn reads as black.
        world.Add("- {UiCanvas: {order: -9}, UiImage: {color: black}}");
    }

    // The children are pasted in after "children:", so they must begin with a line break and be
    // indented as list items.
    void Show(std::string_view children)
    {
        world.Add(fmt::format("- UiCanvas: {{}}\n  children:{}", children));
        Capture();
    }

    void Capture() { picture = Screenshot().image; }

    // Moves the origin from the middle to the top left corner and turns y round, as rows count
    // downwards: (0, 200) becomes column 960 / 3 = 320 and row 340 / 3 = 113.
    testing::AssertionResult Is(int x, int y, Color expected) const
    {
        return IsNear(picture.At((960 + x) / kUnitsPerPixel, (540 - y) / kUnitsPerPixel), expected, 0.03f);
    }

    // Compares exactly, unlike Is, so pixels blended at an edge are not counted.
    int Count(Color color) const
    {
        int count = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                count += picture.At(x, y) == color;
        return count;
    }

    TestWorld world;
    Image picture;
};

TEST_F(UiPixels, ChildrenLaterSiblingsAndHigherCanvasesAreOnTop)
{
    // Added before the other canvas, so only its higher order can bring it to the top; its square
    // lies over the red one.
    world.Add("- {UiCanvas: {order: 1}, children: [{at: [0, 200, 0], UiRect: {size: 60}, UiImage: {}}]}");
    Show(R"(
    - UiRect: {size: 600}
      UiImage: {color: FF0000}
      children: [{UiRect: {size: [300, 100]}, UiImage: {color: 00FF00}}]
    - {name: Later, at: [100, 0, 0], UiRect: {size: 60}, UiImage: {color: 0000FF}}
    - {active: false, UiImage: {}})");
    EXPECT_TRUE(Is(-250, 0, kRed));
    EXPECT_TRUE(Is(-100, 0, kGreen));
    EXPECT_TRUE(Is(100, 0, kBlue));
    EXPECT_TRUE(Is(0, 200, kWhite));

    // As the first sibling it goes below the red square and the green child, which reaches from
    // -150 to 150 and so covers x = 100.
    world.Object("Later").SetSiblingIndex(0);
    Capture();
    EXPECT_TRUE(Is(100, 0, kGreen));
}

TEST_F(UiPixels, AFillCoversItsShareFromItsSide)
{
    struct Case {
        const char* fill;
        int inX, inY, outX, outY;
    };
    Show("\n    - {name: Meter, UiRect: {size: 600}, UiImage: {}}");
    // Amounts are measured against the full picture's own count, so the test needs no pixel size
    // of its own.
    const auto whole = static_cast<float>(Count(kWhite));
    // The points suit both amounts above 0. FromLeft at 0.125 fills 75 of 600 units, from -300 to
    // -225, and so takes in -250; at 0.75 it ends at 150, short of 250. Clockwise starts at the
    // top: (50, 250) lies about 11 degrees on, within the 45 of 0.125, and (-50, 250) about 349
    // degrees on, beyond the 270 of 0.75.
    for (const Case& c : {Case{"FromLeft", -250, 0, 250, 0}, Case{"FromRight", 250, 0, -250, 0},
                          Case{"FromBottom", 0, -250, 0, 250}, Case{"FromTop", 0, 250, 0, -250},
                          Case{"Clockwise", 50, 250, -50, 250}, Case{"CounterClockwise", -50, 250, 50, 250}}) {
        for (const float amount : {0.0f, 0.125f, 0.75f}) {
            SCOPED_TRACE(fmt::format("{} {}", c.fill, amount));
            world.Get<UiImage>("Meter").SetFields(fmt::format("{{fill: {}, fillAmount: {}}}", c.fill, amount));
            Capture();
            EXPECT_NEAR(Count(kWhite) / whole, amount, 0.01f);
            EXPECT_TRUE(Is(c.inX, c.inY, amount > 0 ? kWhite : kBlack));
            EXPECT_TRUE(Is(c.outX, c.outY, kBlack));
        }
    }
}

// White over black shows the alpha as brightness. The second child has a group of its own, so it
// gets 0.5 * 0.5 = 0.25, and a nested canvas still takes the alpha of the group around it.
TEST_F(UiPixels, GroupsMultiplyAndSpareTheirSiblings)
{
    Show(R"(
    - UiGroup: {alpha: 0.5}
      children:
        - {at: [-200, 0, 0], UiRect: {size: 100}, UiImage: {}}
        - {UiRect: {size: 100}, UiGroup: {alpha: 0.5}, UiImage: {}}
        - {UiCanvas: {}, children: [{at: [0, 200, 0], UiRect: {size: 100}, UiImage: {}}]}
    - {at: [200, 0, 0], UiRect: {size: 100}, UiImage: {}})");
    EXPECT_TRUE(Is(-200, 0, kWhite * 0.5f));
    EXPECT_TRUE(Is(0, 0, kWhite * 0.25f));
    EXPECT_TRUE(Is(0, 200, kWhite * 0.5f));
    EXPECT_TRUE(Is(200, 0, kWhite));
}

// The negative paddings make the pictures larger than their masks, so that an edge seen here comes
// from the mask and not from the picture.
TEST_F(UiPixels, MasksCutTheirChildrenToTheirShape)
{
    Show(R"(
    - at: [-600, 0, 0]
      UiRect: {size: 200}
      UiMask: {}
      children: [{at: [100, 0, 0], UiMask: {shape: Round}, children: [{UiImage: {padding: -50}}]}]
    - {at: [-200, 0, 0], rotate: [0, 0, 45], UiRect: {size: 200}, UiMask: {}, children: [{UiImage: {padding: -99}}]}
    - at: [300, 0, 0]
      UiRect: {size: 300}
      UiRawImage: {texture: sprites/ui/icons/shape_triangle}
      UiMask: {shape: Picture, showGraphic: false}
      children: [{UiImage: {color: FF0000, fillAmount: 0.5}}]
    - {at: [700, 0, 0], UiRect: {size: 50}, UiImage: {}})");
    EXPECT_TRUE(Is(-550, 0, kWhite));
    EXPECT_TRUE(Is(-590, 90, kBlack)) << "outside the round mask";
    EXPECT_TRUE(Is(-470, 0, kBlack)) << "outside the mask around it";
    // The turned square's corner reaches 100 * 1.414 = 141 units above its middle, so 125 is
    // inside; without the turn it would end at 100.
    EXPECT_TRUE(Is(-200, 125, kWhite));
    EXPECT_TRUE(Is(-110, 90, kBlack)) << "beside the turned square";
    // Left of the mask's middle at x = 300, where the half-filled red picture lies; x = 380 is in
    // the half that it leaves empty.
    EXPECT_TRUE(Is(220, -80, kRed));
    EXPECT_TRUE(Is(220, 80, kBlack)) << "beside the triangle's tip";
    EXPECT_TRUE(Is(380, -80, kBlack)) << "the mask's own picture";
    // An unmasked sibling after the masks shows that their cut does not carry over to what is
    // drawn next.
    EXPECT_TRUE(Is(700, 0, kWhite));
}

TEST_F(UiPixels, ALargePictureMaskLeavesItsOpaquePartsUnmaskedWithNoSeamAndInOrder)
{
    // Turned, so that the parts' edges cross the rows of pixels aslant. Each child is large enough to be split.
    Show(R"(
    - rotate: [0, 0, 10]
      UiRect: {size: [1350, 750]}
      UiImage: {sprite: sprites/ui/panel_small}
      UiMask: {shape: Picture, showGraphic: false}
      children:
        - {UiImage: {color: FF0000CC}}
        - {at: [450, 250, 0], UiRect: {size: [600, 450]}, UiImage: {color: 0000FF}}
    - {at: [880, -450, 0], UiRect: {size: 120}, UiImage: {sprite: sprites/ui/panel_small}, UiMask: {shape: Picture},
       children: [{UiImage: {color: 00FF00}}]})");
    DrawLists lists;
    // Asks for the batches directly, as a correct picture would look the same if the whole mask
    // had been drawn through its texture.
    Engine::Get<UiSystem>().CollectDrawLists(nullptr, Screen::size(), lists);
    std::vector<MaskShape> masks;
    // Batches with neither a mask nor a clip are skipped; a part without a mask still counts if it
    // has a clip.
    for (const DrawBatch& batch : lists.all().back().batches)
        if (batch.mask != MaskShape::None || batch.clip)
            masks.push_back(batch.mask);
    EXPECT_EQ(masks, (std::vector<MaskShape>{MaskShape::None, MaskShape::TextureAlpha, MaskShape::None,
                                             MaskShape::TextureAlpha, MaskShape::TextureAlpha}))
        << "each large child unmasked, then masked, and the small mask whole";

    // Along the middle row and column, inside the mask's soft edges, the see-through child shows the same
    // everywhere: no pixel between two of its parts is left out or drawn twice.
    const auto isWhole = [&](bool isRow) {
        const int length = isRow ? picture.width : picture.height;
        std::vector<Color> line;
        for (int at = 0; at < length; ++at) {
            const Color pixel = isRow ? picture.At(at, picture.height / 2) : picture.At(picture.width / 2, at);
            if (pixel != kBlack)
                line.push_back(pixel);
        }
        constexpr int kSoftEdge = 16;
        // The length test must come first: with fewer than 32 pixels the two trimmed ends would
        // cross.
        return line.size() > 100 && IsNear(line[line.size() / 2], Color(0.8f, 0, 0), 0.01f) &&
               std::all_of(line.begin() + kSoftEdge, line.end() - kSoftEdge,
                           [&](Color c) { return c == line[line.size() / 2]; });
    };
    EXPECT_TRUE(isWhole(true));
    EXPECT_TRUE(isWhole(false));
    EXPECT_TRUE(Is(300, 200, kBlue)) << "the later child over the earlier one";
    EXPECT_TRUE(Is(-648, 221, kBlack)) << "inside the mask's rectangle, outside its round corner";
    EXPECT_TRUE(Is(880, -450, kGreen));
}

// The panel's corner is at (600, 450). A point 5 units in from both edges is still outside the
// rounding, one 25 units in is inside it.
TEST_F(UiPixels, SlicedCornersKeepTheirSizeAndNegativeScalesMirror)
{
    Show(R"(
    - {at: [0, 300, 0], UiRect: {size: [1200, 300]}, UiImage: {sprite: sprites/ui/panel}}
    - {scale: [1, -1, 1], UiRect: {size: 300}, UiImage: {sprite: sprites/ui/icons/shape_triangle}})");
    EXPECT_TRUE(Is(595, 445, kBlack));
    EXPECT_TRUE(Is(575, 425, kWhite));
    // In the mask test the same triangle is filled at the lower left and empty at the upper left;
    // the scale of -1 swaps the two.
    EXPECT_TRUE(Is(-80, 80, kWhite));
    EXPECT_TRUE(Is(-80, -80, kBlack));
}

TEST_F(UiPixels, ACameraCanvasLiesBehindTheOverlay)
{
    // The backdrop is an overlay too and would hide the camera's canvas; the camera clears to
    // black in its place.
    world.Get<UiImage>().SetEnabled(false);
    world.Add(R"(
- {name: Eye, Camera: {clear: Color, background: black}}
- {UiCanvas: {camera: Eye, order: 5}, children: [{UiRect: {anchor: FillRight, size: [1000, 0]}, UiImage: {color: FF0000}}]}
)");
    Show("\n    - {UiRect: {size: 60}, UiImage: {}}");
    EXPECT_TRUE(Is(-500, 0, kBlack));
    // The red area covers the right 1000 of 1920 units, from x = -40 on, so the white square in
    // the middle has to win over it, even against order 5.
    EXPECT_TRUE(Is(500, 0, kRed));
    EXPECT_TRUE(Is(0, 0, kWhite));
}

TEST_F(UiPixels, AccentsOfAllSixLanguagesAndForeignNamesAreDrawn)
{
    Show("\n    - {name: Text, UiText: {size: 200}}");
    // Returns the whole picture, so two characters count as the same only if all their pixels
    // match.
    const auto pictureOf = [&](const char* text) {
        world.Get<UiText>().SetText(text);
        Capture();
        EXPECT_GT(Count(kWhite), 50) << text;
        return picture.rgba;
    };
    const auto unknown = pictureOf("猫");
    EXPECT_TRUE(pictureOf("\xFF") == unknown) << "a character that no font has shows the replacement mark";

    // Starting with the replacement mark makes a letter that no font has fail as well, since
    // insert then finds its picture already there.
    std::set<std::vector<std::uint8_t>> seen = {unknown};
    for (const char* letter : {"a", "ä", "ß", "ñ", "¿", "ç", "œ", "ê", "à", "ì", "ã", "Õ", "Ж", "★"})
        EXPECT_TRUE(seen.insert(pictureOf(letter)).second) << letter << " looks like another character";
}

TEST_F(UiPixels, AnOutlineSurroundsTheLettersAndTextSurvivesAFullAtlas)
{
    Show("\n    - {name: Text, UiText: {text: I, size: 600, outline: 0.1, outlineColor: FF0000}}");
    EXPECT_TRUE(Is(0, 0, kWhite));
    EXPECT_TRUE(Is(-75, 0, kRed));
    EXPECT_TRUE(Is(75, 0, kRed));
    EXPECT_TRUE(Is(0, 240, kRed));

    auto& text = world.Get<UiText>();
    // Draws 32 pairs of large letters, a capture for each, so that the first letter's place in the
    // atlas is put under pressure before it is shown again.
    for (char32_t first = 0x410; first < 0x450; first += 2) {
        text.SetText(EncodeUtf8(std::u32string{first, first + 1}));
        Capture();
    }
    text.SetText("I");
    Capture();
    EXPECT_TRUE(Is(0, 0, kWhite));
    EXPECT_TRUE(Is(75, 0, kRed));
}

}  // namespace
