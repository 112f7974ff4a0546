/*
 * Checks where UI elements end up: anchors, cloning and new parents, a canvas in front of a
 * camera, layout around text, and pointer hits. The tests build a scene from text, change one
 * thing and compare the results with positions worked out by hand. Canvas units and screen pixels
 * differ here: at the starting resolution 1920 units span 1280 pixels, a factor of 2/3. Where the
 * screen or a camera changes, a frame has to run before the new positions are read.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiText.h"
#include "support/TestWorld.h"

namespace {

// Hides the global function of the same name inside this namespace, so comparisons of 3D points
// below must write ::IsNear.
testing::AssertionResult IsNear(Vec2 actual, Vec2 expected)
{
    return ::IsNear({actual.x, actual.y, 0}, {expected.x, expected.y, 0}, 0.05f);
}

TEST(UiRect, HiddenElementsFollowTheirAnchorsOnAnyScreen)
{
    TestWorld world;
    world.Add(R"(
- UiCanvas: {}
  children:
    - name: Bar
      active: false
      UiRect: {anchor: FillTop, size: [-120, 90]}
      children: [{name: Corner, at: [-30, 0, 0], UiRect: {anchor: BottomRight, size: 10}}]
)");
    // Along the filled axis the size is added to the parent's: 1920 - 120 = 1800.
    EXPECT_TRUE(IsNear(world.Get<UiRect>("Bar").rect().size(), {1800, 90}));
    // The bar's lower right corner is at (1860, 990) units; 30 to the left is 1830, and times 2/3
    // that gives (1220, 660).
    EXPECT_TRUE(IsNear(world.Object("Corner").position().xy(), {1220, 660}));

    Screen::SetResolution(2560, 1080);
    world.RunFrame();
    // One unit is now one pixel: the wider bar ends at 2560 - 60 = 2500, less 30.
    EXPECT_TRUE(IsNear(world.Get<UiRect>("Corner").screenPosition(), {2470, 990}));
    EXPECT_TRUE(IsNear(world.Get<UiRect>("Corner").anchoredPosition(), {-30, 0}));
}

TEST(UiRect, KeepsItsAnchoredPositionWhenClonedMovedOrItsParentIsResized)
{
    TestWorld world;
    world.Add(R"(
- UiCanvas: {}
  children:
    - {name: Small, UiRect: {size: 100}, children: [{name: Tick, at: [5, 5, 0], UiRect: {anchor: TopRight}}]}
    - {name: Large, UiRect: {size: 400}}
)");
    SceneObject& tick = world.Object("Tick");
    EXPECT_TRUE(IsNear(Instantiate(tick, world.Object("Small"))->localPosition().xy(), {55, 55}));
    tick.SetParent(world.Object("Large"), Keep::LocalPose);
    // The offset of 5 from the corner is what stays: half of 400 plus 5 is 205, and after the
    // resize 300 + 5 and 100 + 5.
    EXPECT_TRUE(IsNear(tick.localPosition().xy(), {205, 205}));
    world.Get<UiRect>("Large").SetSize({600, 200});
    EXPECT_TRUE(IsNear(tick.localPosition().xy(), {305, 105}));
}

TEST(UiCanvas, InFrontOfACameraItCoversTheViewAndMapsToTheScreen)
{
    TestWorld world;
    // The canvas hangs under a parent of scale 3, which must not show in the result.
    world.Add(R"(
- {name: Eye, at: [3, 4, 5], rotate: [20, 70, 0], Camera: {}}
- {scale: 3, children: [{name: Canvas, UiCanvas: {planeDistance: 7}, children: [{name: Corner, UiRect: {anchor: TopRight}}]}]}
)");
    auto& camera = world.Get<Camera>();
    auto& canvas = world.Get<UiCanvas>();
    canvas.SetCamera(camera);
    camera.object().SetPosition({-8, 0, 2});
    // The camera has moved since it was set, and the canvas follows it in the frame.
    world.RunFrame();

    EXPECT_TRUE(::IsNear(camera.WorldToViewportPoint(world.Object("Corner").position()), {1, 1, 7}));
    EXPECT_TRUE(IsNear(world.Get<UiRect>("Corner").screenPosition(), Screen::size()));
    EXPECT_TRUE(::IsNear(canvas.ScreenToWorld({100, 200}), camera.ScreenToWorldPoint({100, 200, 7})));
}

TEST(UiLayout, APillHugsItsTextInEveryLanguage)
{
    TestWorld world;
    const auto root =
        world.Add("- {UiCanvas: {}, children: [{name: Hint, use: ui/pill, with: {term: IDS_INTRO_INFO2}}]}");
    for (const char* language : {"en", "de"}) {
        Localization::SetLanguage(language);
        // The new language changes the text's width, so the pill is arranged again before it is
        // measured.
        UiLayout::ArrangeAll(*root);
        const Rect pill = world.Get<UiRect>("Hint").rect();
        const Rect words = world.Get<UiText>().contentArea();
        // The icon is 60 wide and placed by its middle, so its left edge is 30 less and lies 36
        // inside the pill; the words start 16 after it.
        EXPECT_NEAR(world.Object("Icon").localPosition().x - 30, pill.x + 36, 0.01f);
        EXPECT_NEAR(world.Object("Text").localPosition().x + words.x, pill.x + 36 + 60 + 16, 0.01f);
        EXPECT_NEAR(world.Object("Text").localPosition().x + words.max().x, pill.max().x - 36, 0.01f);
    }
}

TEST(UiEventSystem, ThePointerHitsOnlyWhatIsSwitchedOn)
{
    TestWorld world;
    world.Add("- {UiCanvas: {}, UiEventSystem: {}, children: [{name: Box, UiRect: {anchor: BottomLeft, size: 150}, "
              "UiImage: {}}]}");
    const auto system = UiEventSystem::current();
    // The box of 150 units covers 150 * 2/3 = 100 pixels, so 95 is a hit and 105 is not.
    EXPECT_TRUE(system->HitsAnyElement({95, 95}));
    EXPECT_FALSE(system->HitsAnyElement({105, 95}));
    EXPECT_TRUE(world.Get<UiRect>("Box").ContainsScreenPoint({95, 95}));

    world.Object("Box").SetActive(false);
    EXPECT_FALSE(system->HitsAnyElement({95, 95}));
    system->SetEnabled(false);
    EXPECT_FALSE(UiEventSystem::current());
}

}  // namespace
