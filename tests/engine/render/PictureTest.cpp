#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "support/Screenshot.h"
#include "support/TestWorld.h"

#include <fstream>

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack = Color::Black(), kWhite = Color::White();

/// A small square screen on which the plane z = 0 runs from -5 to 5 both ways. "red", "green", "blue", "black" and
/// "white" are flat materials.
class Stage : public TestWorld {
public:
    explicit Stage(std::string_view objects, EdgeSmoothing smoothing = EdgeSmoothing::Filter)
    {
        Engine::Get<Graphics>().OpenWindow(WindowMode::Offscreen, smoothing);
        Screen::SetResolution(200, 200);
        for (const auto& [name, color] : {std::pair{"red", "FF0000"},
                                          {"green", "00FF00"},
                                          {"blue", "0000FF"},
                                          {"black", "000000"},
                                          {"white", "FFFFFF"}})
            WriteContent(fmt::format("{}.yaml", name), fmt::format("{{shader: unlit, color: '{}'}}", color));
        Add("[{name: Camera, at: [0, 0, -5], Camera: {fieldOfView: 90, clear: Color, background: black}}]");
        Add(objects);
        RunFrame();
    }

    Camera& camera() const { return Get<Camera>("Camera"); }
};

/// What has to hold with both ways of smoothing edges, which put the picture together differently.
class EitherSmoothing : public testing::TestWithParam<EdgeSmoothing> {};

INSTANTIATE_TEST_SUITE_P(Picture, EitherSmoothing, testing::Values(EdgeSmoothing::Filter, EdgeSmoothing::Multisample),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace

TEST(Picture, PlusXIsOnTheRightAndConversionsAgreeWithThePixels)
{
    Stage stage(R"(
- {name: Right, at: [3, 0, 0], MeshRenderer: {box: 1, material: red}}
- {at: [0, 3, 0], MeshRenderer: {quad: 1, material: green}}
- {at: [-3, 0, 0], rotate: 180, MeshRenderer: {quad: 1, material: blue}}
- {at: [0, -3, 0], scale: [-1, 1, 1], MeshRenderer: {quad: 1, material: blue}})");
    const Screenshot shot;
    EXPECT_TRUE(IsNear(shot.At(0.8f, 0.5f), kRed));
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.8f), kGreen));
    EXPECT_TRUE(IsNear(shot.At(0.2f, 0.5f), kBlack)) << "a back face";
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.2f), kBlue)) << "a mirrored front face";

    Screen::SetResolution(300, 160);
    stage.Object("Camera").SetPose({1, 2, -6}, Quat::Euler(25, -10, 15));
    const Vec3 onScreen = stage.camera().WorldToScreenPoint({3, 0, 0});
    EXPECT_TRUE(IsNear(Screenshot().At(onScreen.x / 300, onScreen.y / 160), kRed));
    EXPECT_TRUE(IsNear(stage.camera().ScreenToWorldPoint(onScreen), Vec3{3, 0, 0}));
}

TEST_P(EitherSmoothing, CamerasDrawTheirLayersInOrder)
{
    Stage stage(R"(
- {name: Top, at: [0, 0, -5], Camera: {fieldOfView: 90, order: 1, clear: Depth, layers: Overlay}}
- {MeshRenderer: {quad: 6, material: red}}
- {at: [0, 0, 3], layer: Overlay, MeshRenderer: {quad: 2, material: green}}
- {at: [4, 0, 0], layer: Item, MeshRenderer: {quad: 1, material: blue}})",
                GetParam());
    stage.camera().layers = LayerMask::Of({"Default"});
    stage.Object("Camera").AddComponent<PostProcess>()->SetFields(
        "{profile: {colorGrading: {exposure: 0.5}, bloom: {enabled: false}}}");
    const Screenshot shot;
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.5f), kGreen)) << "farther away, but drawn by the later camera";
    EXPECT_TRUE(IsNear(shot.At(0.7f, 0.5f), kRed * 0.5f));
    EXPECT_EQ(shot.Count(kBlue, 0.6f), 0);

    stage.Object("Camera").SetActive(false);
    EXPECT_EQ(Camera::main().get(), &stage.Get<Camera>("Top"));
    EXPECT_TRUE(IsNear(Screenshot().At(0.7f, 0.5f), kBlack)) << "left over from the last frame";
}

TEST_P(EitherSmoothing, ASlantedEdgeHasShadesInBetween)
{
    Stage stage("[{rotate: [0, 0, 20], MeshRenderer: {quad: 6, material: materials/unlit}}]", GetParam());
    EXPECT_GT(Screenshot().Count(kWhite * 0.5f, 0.3f), 200);
}

TEST_P(EitherSmoothing, ABlobShadowFallsOnlyOnTheFloorAtItsHeight)
{
    Stage stage(R"(
- {at: [-2, 0, 0], MeshRenderer: {plane: [4, 10], material: materials/unlit}}
- {at: [0, -2, 0], MeshRenderer: {plane: 20, material: materials/unlit}}
- {BlobShadow: {radius: 2, color: '00000080'}})",
                GetParam());
    stage.Object("Camera").SetPose({0, 5, 0}, Quat::Euler(90, 0, 0));
    const Screenshot shot;
    EXPECT_TRUE(IsNear(shot.At(0.47f, 0.5f), kWhite * 0.5f));
    EXPECT_TRUE(IsNear(shot.At(0.53f, 0.5f), kWhite)) << "past the edge";
    EXPECT_TRUE(IsNear(shot.At(0.25f, 0.5f), kWhite));
}

TEST_P(EitherSmoothing, AShadowLeavesANearerSurfaceAloneAndStillFallsAroundACameraInsideIt)
{
    // A plank hangs over the shadow's disc, out of its reach; then the camera comes down inside the shadow's reach.
    Stage stage(R"(
- {MeshRenderer: {plane: 20, material: materials/unlit}}
- {at: [1, 1.5, 0], MeshRenderer: {plane: 2, material: materials/unlit}}
- {BlobShadow: {radius: 2, reach: 1, color: '00000080'}})",
                GetParam());
    stage.Object("Camera").SetPose({0, 5, 0}, Quat::Euler(90, 0, 0));
    const Screenshot above;
    EXPECT_TRUE(IsNear(above.At(0.4f, 0.5f), kWhite * 0.5f, 0.03f));
    EXPECT_TRUE(IsNear(above.At(0.6f, 0.5f), kWhite)) << "the plank";
    stage.Object("Camera").SetPose({0, 0.5f, 0}, Quat::Euler(90, 0, 0));
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), kWhite * 0.5f, 0.03f));
}

TEST_P(EitherSmoothing, ACameraThatNamesItsFloorLooksForShadowsOnlyAboveIt)
{
    // A wall stands across the shadow, seen from a little above the shadow's height: the sight lines to the wall's
    // lower half pass through the shadow only under that height.
    // The floor is a thin slab whose top lies at the shadow's height, behind the camera where it hides nothing.
    Stage stage(R"(
- {MeshRenderer: {quad: 10, material: materials/unlit}}
- {BlobShadow: {radius: 2, reach: 1, color: '00000080'}}
- {name: Floor, at: [0, -0.05, -8], MeshRenderer: {box: [1, 0.1, 1]}})",
                GetParam());
    stage.Object("Camera").SetPose({0, 0.5f, -5}, {});
    const Screenshot open;
    EXPECT_TRUE(IsNear(open.At(0.5f, 0.4f), kWhite * 0.6f));
    stage.camera().floor = stage.Get<MeshRenderer>("Floor");
    const Screenshot floored;
    EXPECT_TRUE(IsNear(floored.At(0.5f, 0.5f), open.At(0.5f, 0.5f), 0.002f));
    EXPECT_TRUE(IsNear(floored.At(0.5f, 0.5f), kWhite * 0.6f));
    EXPECT_TRUE(IsNear(floored.At(0.5f, 0.4f), kWhite));
}

TEST_P(EitherSmoothing, ARenderTextureShowsThisFramesPictureUprightUntilItIsCleared)
{
    Stage stage("[{MeshRenderer: {quad: 10, material: blue}, at: [0, 0, 0.1]}]", GetParam());
    stage.WriteContent("view.yaml", "{class: RenderTexture, size: [64, 64]}");
    stage.Add(R"(
- {name: Spy, at: [100, 0, -5], Camera: {fieldOfView: 90, order: 5, clear: Color, background: clear, target: view}}
- {at: [103, 3, 0], MeshRenderer: {quad: 2, material: red}}
- {MeshRenderer: {quad: 10, material: {shader: unlit, blend: Alpha, texture: view}}})");
    EXPECT_TRUE(IsNear(Screenshot().At(0.8f, 0.8f), kRed));
    EXPECT_TRUE(IsNear(Screenshot().At(0.8f, 0.2f), kBlue));

    stage.Object("Spy").SetActive(false);
    EXPECT_TRUE(IsNear(Screenshot().At(0.8f, 0.8f), kRed));
    stage.Get<Camera>("Spy").target->Clear(kGreen);
    EXPECT_TRUE(IsNear(Screenshot().At(0.8f, 0.8f), kGreen));
}

TEST_P(EitherSmoothing, ASolidThingThatShowsAFilmShowsThisFramesPicture)
{
    // The screen's camera starts on its solid things before the films are done, unless those show a film.
    Stage stage("[]", GetParam());
    stage.WriteContent("view.yaml", "{class: RenderTexture, size: [64, 64]}");
    stage.Add(R"(
- {name: Spy, at: [100, 0, -5], Camera: {fieldOfView: 90, clear: Color, background: black, target: view}}
- {name: Spot, at: [103, 3, 0], MeshRenderer: {quad: 2, material: red}}
- {name: Screen, MeshRenderer: {quad: 10, material: {shader: unlit, texture: view}}})");
    EXPECT_TRUE(IsNear(Screenshot().At(0.8f, 0.8f), kRed));
    stage.Object("Spot").SetPose({97, -3, 0}, {});
    const Screenshot moved;
    EXPECT_TRUE(IsNear(moved.At(0.2f, 0.2f), kRed));
    EXPECT_TRUE(IsNear(moved.At(0.8f, 0.8f), kBlack));
}

TEST_P(EitherSmoothing, CamerasThatFilmIntoTexturesTogetherEachFilmWhatTheyWouldAlone)
{
    // Each films a white wall with a shadow on it and a tint before it; the screen shows the two films side by side.
    Stage stage("[]", GetParam());
    for (const auto& [name, x, tint] : {std::tuple{"left", 100, "FF000080"}, {"right", 200, "00FF0080"}}) {
        stage.WriteContent(fmt::format("{}.yaml", name), "{class: RenderTexture, size: [64, 64]}");
        stage.Add(fmt::format(R"(
- {{name: {0}, at: [{1}, 0, -5], Camera: {{fieldOfView: 90, clear: Color, background: black, target: {0}}}}}
- {{at: [{1}, 0, 0.1], MeshRenderer: {{quad: 10, material: materials/unlit}}}}
- {{at: [{1}, 0, 0], BlobShadow: {{radius: 2, reach: 0.5, color: '00000080'}}}}
- {{at: [{1}, 2, -1], MeshRenderer: {{quad: 3, material: {{shader: tint, _TintColor: {2}}}}}}})",
                              name, x, tint));
    }
    stage.Add(R"(
- {at: [-2.5, 0, 0], MeshRenderer: {quad: 5, material: {shader: unlit, blend: Alpha, texture: left}}}
- {at: [2.5, 0, 0], MeshRenderer: {quad: 5, material: {shader: unlit, blend: Alpha, texture: right}}})");
    const auto half = [](const Image& image, bool isLeft) {
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < image.height; ++y) {
            const auto row = image.rgba.begin() + 4 * image.width * y + (isLeft ? 0 : 2 * image.width);
            pixels.insert(pixels.end(), row, row + 2 * image.width);
        }
        return pixels;
    };
    const Image both = Screenshot().image;
    stage.Object("right").SetActive(false);
    EXPECT_EQ(half(Screenshot().image, true), half(both, true));
    stage.Object("right").SetActive(true);
    stage.Object("left").SetActive(false);
    EXPECT_EQ(half(Screenshot().image, false), half(both, false));

    const Screenshot shot;
    EXPECT_LT(shot.At(0.25f, 0.5f).r, shot.At(0.25f, 0.3f).r - 0.2f) << "the shadow";
    EXPECT_GT(shot.At(0.25f, 0.7f).r, shot.At(0.25f, 0.7f).g + 0.2f) << "the tint";
    EXPECT_GT(shot.At(0.75f, 0.7f).g, shot.At(0.75f, 0.7f).r + 0.2f);
}

TEST_P(EitherSmoothing, AFilmWithNoBackgroundIsShownAndSmoothedOnlyAroundWhatItDrew)
{
    // Laid over the interface, such a film adds nothing where it drew nothing. A filler with no opacity across its
    // whole view adds nothing to it either, but takes all of it in: with and without, the screen must be the same to
    // the bit, wherever the thing in the film stands in this frame, and a mesh on the right that shows the whole film
    // must find nothing left from where it stood before.
    Stage stage("[]", GetParam());
    Screen::SetResolution(320, 180);
    stage.WriteContent("view.yaml", "{class: RenderTexture, size: [120, 90]}");
    stage.Add(R"(
- {name: Spy, at: [100, 0, -5], Camera: {fieldOfView: 90, clear: Color, background: FFFFFF00, target: view}}
- {name: Spot, MeshRenderer: {quad: 1.5, material: red}}
- name: Filler
  at: [100, 0, 0.5]
  MeshRenderer: {quad: 30, material: {shader: unlit, blend: Alpha, color: FFFFFF00}}
- {at: [5, 0, 0], MeshRenderer: {quad: 4, material: {shader: unlit, blend: Alpha, texture: view}}}
- UiCanvas: {}
  children:
    - {at: [-480, 0, 0], UiRect: {size: [960, 1080]}, UiImage: {color: 2040C0}}
    # A shade off the pixels' grid, so that each pixel reads the film between its pixels.
    - {at: [-470.3, -20.2, 0], UiRect: {size: [800, 600]}, UiRawImage: {texture: view}})");
    const Texture& film = *stage.Get<Camera>("Spy").target;
    const Vec3 places[] = {{102.5f, 2, 0}, {97, -2.5f, 0}};
    std::vector<Image> whole;
    for (const Vec3 at : places) {
        stage.Object("Spot").SetPose(at, Quat::Euler(0, 0, 30));
        stage.RunFrame();
        EXPECT_EQ(film.drawnPart, Texture::kWhole);
        whole.push_back(Screenshot().image);
    }
    // From one place to the other in each frame: the film's pictures take turns, and one holds what an earlier frame
    // drew there.
    stage.Object("Filler").SetActive(false);
    for (int frame = 0; frame < 4; ++frame) {
        const Vec3 at = places[frame % 2];
        stage.Object("Spot").SetPose(at, Quat::Euler(0, 0, 30));
        stage.RunFrame();
        const Screenshot cut;
        EXPECT_LT(film.drawnPart.width * film.drawnPart.height, 0.25f) << "the film was not cut";
        EXPECT_TRUE(cut.image.rgba == whole[frame % 2].rgba) << "with the spot at " << at.x << ", " << at.y;
        int onInterface = 0, onMesh = 0;
        for (int y = 0; y < cut.image.height; ++y)
            for (int x = 0; x < cut.image.width; ++x)
                (x < cut.image.width / 2 ? onInterface : onMesh) += cut.image.At(x, y).r > 0.9f;
        EXPECT_GT(onInterface, 20) << "the spot shows";
        EXPECT_GT(onMesh, 5);
    }
    // Pixels that code writes into the film may lie anywhere in it: all of it shows again.
    stage.Object("Spy").SetActive(false);
    std::dynamic_pointer_cast<RenderTexture>(stage.Get<Camera>("Spy").target)->Clear(kGreen);
    stage.RunFrame();
    EXPECT_EQ(film.drawnPart, Texture::kWhole);
    const Screenshot written;
    int green = 0;
    for (int y = 0; y < written.image.height; ++y)
        for (int x = 0; x < written.image.width / 2; ++x)
            green += IsNear(written.image.At(x, y), kGreen);
    EXPECT_GT(green, written.image.width * written.image.height / 6) << "the whole film shows";
}

TEST(Picture, SeeThroughThingsBlendFarToNearUnlessOrdered)
{
    Stage stage(R"(
- {name: Near, MeshRenderer: {quad: 4, material: {shader: tint, _TintColor: FF000080}}}
- {at: [0, 0, 1], MeshRenderer: {quad: 4, material: {shader: tint, _TintColor: 0000FF80}}})");
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), {0.5f, 0, 0.25f}));
    stage.Get<Renderer>("Near").material()->state.order = -1;
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), {0.25f, 0, 0.5f}));
}

TEST(Picture, ACameraSpaceCanvasStandsBetweenNearAndFarThings)
{
    Stage stage(R"(
- {at: [-1, 0, -1], MeshRenderer: {quad: 1, material: red}}
- {at: [1, 0, -1], MeshRenderer: {quad: 1, material: {shader: tint, _TintColor: 0000FFFF}}}
- {at: [0, 0, 1], MeshRenderer: {quad: 1, material: {shader: tint, _TintColor: 0000FFFF}}}
- {at: [0, 0, -5], Camera: {fieldOfView: 90, order: 1, clear: Color}, name: Viewer}
- {UiCanvas: {camera: Viewer, planeDistance: 5}, children: [{UiImage: {color: 00FF00}}]})");
    const Screenshot shot;
    EXPECT_TRUE(IsNear(shot.At(0.375f, 0.5f), kRed));
    EXPECT_TRUE(IsNear(shot.At(0.625f, 0.5f), kBlue));
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.5f), kGreen));
}

TEST(Picture, FogIsLinearInDepthAndLeavesWithItsAtmosphere)
{
    Stage stage("[{name: Air, Atmosphere: {fog: {color: 0000FF, start: 3, end: 11}}}, {MeshRenderer: {quad: 10, "
                "material: red}}]");
    EXPECT_TRUE(IsNear(Screenshot().At(0.9f, 0.9f), {0.75f, 0, 0.25f}));
    stage.Object("Air").SetActive(false);
    EXPECT_TRUE(IsNear(Screenshot().At(0.9f, 0.9f), kRed));
}

TEST(Picture, TheSkysCloudsLookAsWhenTheWholeSkyWasShadedAtOnce)
{
    // Multisampled, so that no smoothing of edges comes between the two, with scenery in front of the sky.
    Stage stage("[{name: Air, Atmosphere: {}}, {at: [2, -2, 0], MeshRenderer: {box: 4, material: red}}]",
                EdgeSmoothing::Multisample);
    stage.camera().clear = ClearMode::Sky;
    // Clouds in most cells, nearly opaque. A star that the backdrop brightens past white is clamped before a cloud goes
    // over it, so stars are left out.
    const auto skyOf = [](const char* shader, float cover) {
        auto sky = Material::Create(Content::Load<Shader>(shader));
        sky->SetFloat("_CloudCover", cover);
        sky->SetColor("_CloudColor", Color{1, 0.9f, 0.8f, 0.95f});
        return sky;
    };
    const auto apart = skyOf("sky", 0.8f), whole = skyOf("fixtures/sky_at_once", 0.8f),
               bare = skyOf("fixtures/sky_at_once", 0);
    const auto shoot = [](const std::shared_ptr<Material>& sky) {
        Atmosphere::current().sky = sky;
        return Screenshot().image;
    };

    // Square and wide, turned and moved as the clouds drift with the camera, and later as they drift with time.
    const struct {
        int width, height;
        Vec3 place, angles;
        Duration later;
    } views[] = {{200, 200, {0, 0, -5}, {}, 0s},
                 {320, 120, {40, -25, -5}, {-20, 35, 0}, 0s},
                 {120, 240, {-70, 10, -8}, {15, -40, 0}, 95s}};
    for (const auto& view : views) {
        Screen::SetResolution(view.width, view.height);
        stage.Object("Camera").SetPose(view.place, Quat::Euler(view.angles));
        stage.RunFor(view.later);
        const Image drawn = shoot(apart), expected = shoot(whole), cloudless = shoot(bare);
        int mostApart = 0, clouded = 0;
        for (std::size_t pixel = 0; pixel < drawn.rgba.size(); pixel += 4) {
            int mostCloud = 0;
            for (std::size_t i = pixel; i < pixel + 3; ++i) {
                mostApart = std::max(mostApart, std::abs(int(drawn.rgba[i]) - int(expected.rgba[i])));
                mostCloud = std::max(mostCloud, std::abs(int(expected.rgba[i]) - int(cloudless.rgba[i])));
            }
            clouded += mostCloud > 8;
        }
        // Blended rather than mixed in the shader, a pixel may round differently by a step for each layer.
        EXPECT_LE(mostApart, 2) << view.width << " by " << view.height;
        EXPECT_GT(clouded, view.width * view.height / 10) << view.width << " by " << view.height;
    }
}

TEST(Picture, TheSunLightsTheSideThatFacesIt)
{
    Stage stage("[{rotate: 90, SunLight: {}}, {MeshRenderer: {sphere: 3, color: '808080'}}]");
    const Screenshot shot;
    EXPECT_GT(shot.At(0.25f, 0.5f).g, shot.At(0.75f, 0.5f).g + 0.1f);
}

TEST(Picture, AGlossyBallGlintsInASpotWhereItMirrorsTheSunAndAMattOneDoesNot)
{
    Stage stage("[{SunLight: {}}, {name: Ball, MeshRenderer: {sphere: 3, material: {shader: lit, _Gloss: 0, "
                "color: '303030'}}}]");
    const Screenshot matt;
    stage.Get<Renderer>("Ball").material()->SetFloat("_Gloss", 0.4f);
    const Screenshot glossy;
    int glinting = 0, lifted = 0;
    for (int y = 0; y < matt.image.height; ++y)
        for (int x = 0; x < matt.image.width; ++x) {
            const float lift = glossy.image.At(x, y).g - matt.image.At(x, y).g;
            glinting += lift > 0.15f;
            lifted += lift > 0.01f;
        }
    EXPECT_GT(glinting, 0);
    EXPECT_LT(lifted, matt.image.width * matt.image.height / 10) << "more than a spot";
}

TEST(Picture, BatchedSceneryStillMovesHidesAndChangesColour)
{
    std::string row;
    for (int i = -4; i <= 4; ++i)
        row += fmt::format("- {{name: 'B{0}', at: [{0}, 0, 0], MeshRenderer: {{quad: 1, material: red}}}}\n", i);
    Stage stage(row + "- {at: [0, 0, -40], MeshRenderer: {sphere: 1}}");
    Graphics& graphics = Engine::Get<Graphics>();
    graphics.DrawNow();
    const FrameStats separate = graphics.stats();
    stage.RunFrames(5);
    graphics.DrawNow();
    EXPECT_EQ(graphics.stats().drawCalls, separate.drawCalls - 8);
    EXPECT_EQ(graphics.stats().triangles, separate.triangles);
    EXPECT_LT(separate.triangles, 30) << "the sphere behind the camera is culled";

    stage.Object("B-3").SetPosition({-3, 3, 0});
    stage.Object("B0").SetActive(false);
    stage.Get<Renderer>("B3").material()->SetColor(kGreen);
    const Screenshot shot;
    EXPECT_TRUE(IsNear(shot.At(0.2f, 0.5f), kBlack));
    EXPECT_TRUE(IsNear(shot.At(0.2f, 0.8f), kRed));
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.5f), kBlack));
    EXPECT_TRUE(IsNear(shot.At(0.8f, 0.5f), kGreen));
    EXPECT_TRUE(IsNear(shot.At(0.7f, 0.5f), kRed));
}

TEST(Picture, OfTwoBatchedSurfacesAtOneDepthTheSameShowsWhicheverCameFirst)
{
    // Two quads in one plane and one batch, the tall one reaching above the low one: where they overlap, the one
    // merged later shows, and the batch merges what reaches higher first.
    const std::string tall = "{at: [0, 0, 0], MeshRenderer: {quad: [2, 4], color: FF0000, material: materials/unlit}}";
    const std::string low = "{at: [0, -1, 0], MeshRenderer: {quad: [2, 2], color: 00FF00, material: materials/unlit}}";
    for (const bool isTallFirst : {true, false}) {
        SCOPED_TRACE(isTallFirst ? "the tall one first" : "the low one first");
        Stage stage(fmt::format("[{}, {}]", isTallFirst ? tall : low, isTallFirst ? low : tall));
        // Drawn once, then left to settle, so that both are merged into the scenery.
        Engine::Get<Graphics>().DrawNow();
        stage.RunFrames(5);
        const Screenshot shot;
        EXPECT_TRUE(IsNear(shot.At(0.5f, 0.65f), kRed));
        EXPECT_TRUE(IsNear(shot.At(0.5f, 0.35f), kGreen));
    }
}

TEST(Picture, BatchesRebuiltOneAfterAnotherDrawOnlyTheirOwnMembers)
{
    // A red row of nine and a green pair: two batches, whose rebuilds share their working storage.
    std::string objects;
    for (int i = -4; i <= 4; ++i)
        objects += fmt::format("- {{name: 'R{0}', at: [{0}, 2, 0], MeshRenderer: {{quad: 1, material: red}}}}\n", i);
    for (const int x : {-2, 2})
        objects += fmt::format("- {{name: 'G{0}', at: [{0}, -2, 0], MeshRenderer: {{quad: 1, material: green}}}}\n", x);
    Stage stage(objects);
    Graphics& graphics = Engine::Get<Graphics>();
    stage.RunFrames(5);
    const auto triangles = [&] {
        graphics.DrawNow();
        return graphics.stats().triangles;
    };
    const int all = triangles();
    ASSERT_GE(all, 22);

    // The large batch is rebuilt first, then the small one, in the same frame.
    stage.Object("R0").SetActive(false);
    stage.Object("G2").SetActive(false);
    EXPECT_EQ(triangles(), all - 4);
    Screenshot shot;
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.7f), kBlack));
    EXPECT_TRUE(IsNear(shot.At(0.4f, 0.7f), kRed));
    EXPECT_TRUE(IsNear(shot.At(0.7f, 0.3f), kBlack));
    EXPECT_TRUE(IsNear(shot.At(0.3f, 0.3f), kGreen));

    // The small one grows back and the large one shrinks further, into the storage that each had.
    stage.Object("G2").SetActive(true);
    for (const char* name : {"R-4", "R4"})
        stage.Object(name).SetActive(false);
    stage.RunFrames(5);
    EXPECT_EQ(triangles(), all - 6);
    shot = Screenshot();
    EXPECT_TRUE(IsNear(shot.At(0.7f, 0.3f), kGreen));
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.7f), kBlack));
    EXPECT_TRUE(IsNear(shot.At(0.6f, 0.7f), kRed));
}

TEST(Picture, ABodyAndItsChildrenAreDrawnBetweenPhysicsSteps)
{
    Stage stage(R"(
- name: Body
  at: [0, 200, 0]
  RigidBody: {}
  SphereCollider: {}
  children: [{at: [2, 0, 0], MeshRenderer: {quad: 0.1, material: red}}])");
    while (Time::now() < 3 || std::abs(Time::physicsBlend() - 0.5f) > 0.03f)
        stage.RunFrame(0.001);
    const Vec3 truePosition = stage.Object("Body").position();
    stage.Object("Camera").SetPosition(truePosition + Vec3{2, 0, -1});

    // After three seconds it falls 0.59 a step, so half a step ago it was 0.3 higher.
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.65f), kRed));
    EXPECT_EQ(stage.Object("Body").position(), truePosition);
}

TEST(Picture, AFaceTakesItsPaletteAndItsFrameFromTheAtlas)
{
    Stage stage("[{name: Face, MeshRenderer: {quad: 10, material: {shader: face, _Glow: 1, _FaceColor: '008080', "
                "_MouthColor: '800080'}}}]");
    Image atlas(8, 8, kRed);
    for (int x = 0; x < 8; ++x)
        for (int y = 4; y < 8; ++y)
            atlas.Set(x, y, kGreen);
    const auto texture = Texture::Create(atlas);
    Material& face = *stage.Get<Renderer>("Face").material();
    face.SetMainTexture(texture);
    face.SetTextureScale("_MainTex", {1, 0.5f});
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), {0.55f, 0, 0.55f}));
    face.SetTextureOffset("_MainTex", {0, 1.5f});
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), {0, 0.55f, 0.55f}));
    texture->SetRegion(0, 0, Image(8, 4, kWhite));
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), kWhite));
}

TEST(Picture, AnInterfaceFaceTakesItsFrameFromTheAtlasButItsOutlineFromTheWholeMask)
{
    // The face's picture is tiled to one half of its atlas; the mask is read whole, with a tiling of its own, and
    // hides one half of the face. Were the mask read where the face is, it would hide all of it or none.
    Stage stage(R"(
- UiCanvas: {}
  children:
    - {UiRect: {size: [1920, 1080]}, UiImage: {color: 2040C0}}
    - {name: Face, UiRect: {size: [1920, 1080]}, UiImage: {material: {shader: portrait, _AdditiveColor: '800000'}}})");
    // Large enough that the filtering blends the halves only in a thin band between them.
    Image atlas(64, 64, kWhite), mask(64, 64, kWhite);
    for (int x = 0; x < 64; ++x) {
        for (int y = 32; y < 64; ++y) {
            atlas.Set(x, y, kBlack);
            mask.Set(x, y, Color(0, 0, 0, 0));
        }
    }
    Material& face = *stage.Get<UiImage>("Face").material();
    face.SetMainTexture(Texture::Create(atlas));
    face.SetTexture("_MaskTex", Texture::Create(mask));
    face.SetTextureScale("_MainTex", {1, 0.5f});
    const Color backdrop(0x20 / 255.0f, 0x40 / 255.0f, 0xC0 / 255.0f);
    for (const auto& [offset, shown] : {std::pair{0.0f, Color(0.5f, 0, 0)}, {0.5f, kWhite}}) {
        face.SetTextureOffset("_MainTex", {0, offset});
        const Screenshot shot;
        EXPECT_TRUE(IsNear(shot.At(0.5f, 0.75f), shown)) << offset;
        EXPECT_TRUE(IsNear(shot.At(0.5f, 0.25f), backdrop)) << offset;
    }
}

TEST(Picture, APictureThatOnlyTheCardHoldsTakesItsChangesAndOutlivesTheWindow)
{
    Stage stage("[{name: Sheet, MeshRenderer: {quad: 10, material: {shader: unlit}}}]");
    const auto texture = Texture::Create(Image(8, 8, kRed));
    texture->keepsPixels = false;
    stage.Get<Renderer>("Sheet").material()->SetMainTexture(texture);
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.75f), kRed));
    EXPECT_TRUE(texture->isHeldByCard());

    texture->SetRegion(0, 0, Image(8, 4, kGreen));
    texture->SetRegion(2, 6, Image(2, 2, Color(1, 1, 1, 0.5f)));
    const Screenshot written;
    EXPECT_TRUE(IsNear(written.At(0.5f, 0.75f), kGreen));
    EXPECT_TRUE(IsNear(written.At(0.5f, 0.35f), kRed));
    EXPECT_FALSE(IsNear(written.At(0.3f, 0.1f), kRed));

    // A new window brings a new context, which must not start from a blank picture, nor lose a change that was still
    // on its way. The see-through patch shows that colour survives the trip with alpha multiplied in and out.
    texture->SetRegion(6, 6, Image(2, 2, kBlue));
    Engine::Get<Graphics>().OpenWindow(WindowMode::Offscreen, EdgeSmoothing::Filter);
    const Screenshot reopened;
    for (const Vec2 at : {Vec2{0.5f, 0.75f}, Vec2{0.5f, 0.35f}, Vec2{0.3f, 0.1f}})
        EXPECT_TRUE(IsNear(reopened.At(at.x, at.y), written.At(at.x, at.y)));
    EXPECT_TRUE(IsNear(reopened.At(0.85f, 0.1f), kBlue));
    EXPECT_TRUE(texture->isHeldByCard());
}

TEST(Picture, TheGridDissolvesEachCopyAlongItsOwnCurve)
{
    Stage stage(R"(
- name: Body
  at: [-2.5, 0, 0]
  MeshRenderer:
    quad: 4
    material: {shader: grid_double, _ToColor: FF0000, _ColorBlend: 1, _Glow: 1, color: 00FF00, _InitialPosition: [5, 0, 0, 0], _Alpha_B: 1, _GridTex: {scale: 0.4}})");
    Material& grid = *stage.Get<Renderer>("Body").material();
    const auto redShare = [&](float gone) {
        grid.SetFloat("_ExitCurve", gone);
        return float(Screenshot().Count(kRed, 0.4f)) / (80 * 80);
    };
    EXPECT_NEAR(redShare(0), 1, 0.05f);
    EXPECT_NEAR(redShare(0.5f), 0.3f, 0.15f);
    EXPECT_EQ(redShare(1), 0);
    EXPECT_TRUE(IsNear(Screenshot().At(0.75f, 0.5f), kGreen));
}

TEST(Picture, AGlitchShovesOnlyItsStripes)
{
    Stage stage("[{MeshRenderer: {quad: [1, 10], material: green}}]");
    const auto pass = stage.Object("Camera").AddComponent<CameraPass>();
    pass->SetFields("{material: {shader: glitch, stripesY: [0.8], stripesSize: [0.1], stripesDisplacement: [0.25]}}");
    const Screenshot shot;
    EXPECT_TRUE(IsNear(shot.At(0.75f, 0.8f), kGreen));
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.8f), kBlack));
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.2f), kGreen));
    pass->SetEnabled(false);
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.8f), kGreen));
}

TEST(Picture, TheTapeEffectWearsAFlatColourButLeavesItRecognisable)
{
    Stage stage("[{MeshRenderer: {quad: 100, material: green}}]");
    const int clean = Screenshot().Count(kGreen, 0.01f);
    stage.Object("Camera").AddComponent<CameraPass>()->SetFields("{material: materials/tape}");
    const Screenshot worn;
    EXPECT_LT(worn.Count(kGreen, 0.01f), clean / 2);
    EXPECT_GT(worn.Count(kGreen, 0.4f), clean / 2);
}

TEST(Picture, BloomSpreadsWhatIsBrightAndTheVignetteDarkensCorners)
{
    Stage stage("[{MeshRenderer: {quad: 2, material: materials/unlit}}]");
    stage.camera().background = kWhite * 0.4f + kBlack * 0.6f;
    stage.Object("Camera").AddComponent<PostProcess>()->SetFields(
        "{profile: {bloom: {intensity: 1}, vignette: {color: black, intensity: 0.5}}}");
    const Screenshot shot;
    EXPECT_GT(shot.At(0.61f, 0.5f).g, 0.5f);
    EXPECT_NEAR(shot.At(0.7f, 0.5f).g, 0.4f, 0.03f);
    EXPECT_LT(shot.At(0.01f, 0.01f).g, 0.1f);
}

TEST_P(EitherSmoothing, AnOpaqueCardSparesTheSceneBehindItWithoutChangingWhatShows)
{
    // Bright things under the card's edges, whose smoothed edges reach out past it; a veil under the card and a plain
    // patch over it.
    Stage stage(R"(
- {MeshRenderer: {quad: 7, material: materials/unlit}}
- {at: [1, 1, -1], rotate: [0, 0, 30], MeshRenderer: {quad: 4, material: red}})",
                GetParam());
    stage.Object("Camera").AddComponent<PostProcess>()->SetFields("{profile: {bloom: {intensity: 1}}}");
    stage.WriteContent("plain.yaml", "{shader: interface}");
    stage.Add(R"(
- UiCanvas: {}
  children:
    - {UiRect: {size: [1920, 1080]}, UiImage: {color: 0000FF66}}
    - name: Card
      UiRect: {size: [1100, 560]}
      UiImage: {sprite: sprites/ui/panel_raised, color: 2B2D4A}
      children: [{UiRect: {size: [300, 100]}, UiImage: {color: 00FF00}}]
    - {name: Faded, at: [0, 400, 0], UiGroup: {alpha: 0.5}, children: [{UiRect: {size: [900, 200]}, UiImage: {sprite: sprites/ui/panel_raised}}]}
    - {name: Clear, at: [0, -400, 0], UiRect: {size: [900, 200]}, UiImage: {sprite: sprites/ui/panel_raised, color: FFFFFFF0}}
    - {name: Soft, at: [0, -400, 0], UiRect: {size: [900, 200]}, UiImage: {sprite: sprites/ui/shadow}})");
    // One storage for every call, as the renderer keeps it from one frame to the next.
    DrawLists lists;
    const auto covers = [&lists] {
        lists.Clear();
        Engine::Get<UiSystem>().CollectDrawLists(nullptr, Screen::size(), lists);
        // The lists go with this call, so each cover keeps its batch's picture rather than the batch.
        std::vector<std::pair<DrawCover, std::shared_ptr<Texture>>> all;
        for (const DrawList& list : lists.all())
            for (const DrawCover& cover : list.covers)
                all.emplace_back(cover, list.batches.at(cover.batch).texture);
        return all;
    };
    stage.RunFrame();
    // Only the opaque card counts: its middle rows out to just inside its straight sides, and its middle columns out
    // to just inside its top and bottom, never its round corners.
    ASSERT_EQ(covers().size(), 2U);
    const float width = 1100.0f / 1920 * 200, height = 560.0f / 1920 * 200;
    const Rect across = covers()[0].first.area, upAndDown = covers()[1].first.area;
    for (const auto& [cover, picture] : covers()) {
        EXPECT_EQ(picture, Content::Load<Sprite>("sprites/ui/panel_raised")->texture());
        EXPECT_NEAR(cover.area.center().x, 100, 1);
        EXPECT_NEAR(cover.area.center().y, 100, 1);
    }
    EXPECT_GT(across.width, width - 3);
    EXPECT_LT(across.width, width);
    EXPECT_LT(across.height, height - 5);
    EXPECT_GT(upAndDown.height, height - 3);
    EXPECT_LT(upAndDown.height, height);
    EXPECT_LT(upAndDown.width, width - 5);
    ASSERT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), kGreen)) << "what is on the card shows";
    const Image spared = Screenshot().image;

    stage.Get<UiImage>("Card").SetMaterial(Content::Load<Material>("plain"));
    EXPECT_TRUE(covers().empty()) << "a material of its own may let the scene through";
    // The bloom leaves out what the card hides, so what glowed from under its edges is gone, just outside them and
    // nowhere else. Left over from an earlier frame, or not smoothed, would show on the card or at its edge.
    const Image drawn = Screenshot().image;
    ASSERT_EQ(drawn.rgba.size(), spared.rgba.size());
    const float reach = 0.04f * float(drawn.height) + 3;
    const Vec2 middle{float(drawn.width) / 2, float(drawn.height) / 2};
    int elsewhere = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            const std::size_t at = 4 * (std::size_t(y) * std::size_t(drawn.width) + std::size_t(x));
            if (std::equal(&drawn.rgba[at], &drawn.rgba[at] + 3, &spared.rgba[at]))
                continue;
            // How far outside the card's edge the pixel lies, negative on the card.
            const float away = std::max(std::abs(float(x) + 0.5f - middle.x) - width / 2,
                                        std::abs(float(y) + 0.5f - middle.y) - height / 2);
            elsewhere += away < -0.5f || away > reach;
        }
    }
    EXPECT_EQ(elsewhere, 0);
}

TEST(Picture, AWhiteMiddleStretchedLargeIsDrawnWithNoPictureAfterItsSidesAndStillHides)
{
    Stage stage(R"(
- UiCanvas: {}
  children:
    - {UiRect: {size: [1920, 1080]}, UiImage: {color: 0000FF66}}
    - {name: Card, UiRect: {size: [1100, 560]}, UiImage: {sprite: sprites/ui/panel_small, color: 3DBE7A}})");
    const auto panel = Content::Load<Sprite>("sprites/ui/panel_small");
    ASSERT_TRUE(panel->isWhiteInside());
    EXPECT_FALSE(Content::Load<Sprite>("sprites/ui/shadow")->isWhiteInside());
    stage.RunFrame();

    // A card a few pixels wide stretches its middle too little, and stays one batch with its picture.
    struct Case {
        Vec2 size;
        std::vector<bool> textured;  // the batches after the veil's
    };
    for (const Case& drawn : {Case{{1100, 560}, {true, false}}, Case{{60, 60}, {true}}}) {
        stage.Get<UiImage>("Card").object().GetComponent<UiRect>()->SetSize(drawn.size);
        DrawLists lists;
        Engine::Get<UiSystem>().CollectDrawLists(nullptr, Screen::size(), lists);
        ASSERT_EQ(lists.all().size(), 1U);
        const DrawList& list = lists.all()[0];
        ASSERT_EQ(list.batches.size(), drawn.textured.size() + 1) << drawn.size.x;
        for (std::size_t i = 0; i < drawn.textured.size(); ++i)
            EXPECT_EQ(list.batches[i + 1].texture == panel->texture(), drawn.textured[i]) << drawn.size.x;
        if (drawn.textured.size() == 2) {
            EXPECT_EQ(list.batches[2].vertices.size(), 6U) << "the middle alone";
            // The cover goes with the sides, so that it hides the veil but not the middle drawn after it.
            ASSERT_FALSE(list.covers.empty());
            for (const DrawCover& cover : list.covers)
                EXPECT_EQ(cover.batch, 1U);
        }
    }
    stage.Get<UiImage>("Card").object().GetComponent<UiRect>()->SetSize({1100, 560});
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), Color{0x3D / 255.0f, 0xBE / 255.0f, 0x7A / 255.0f}))
        << "the tint alone, with nothing of the veil";
}

namespace {

/// Columns of one pixel, red and blue in turn, which the next mipmap would turn purple.
constexpr std::string_view kStripes = R"(<svg width="40" height="40"><rect width="40" height="40" fill="#00f"/>
<path d="M0 0h1v40h-1zM2 0h1v40h-1zM4 0h1v40h-1zM6 0h1v40h-1zM8 0h1v40h-1zM10 0h1v40h-1zM12 0h1v40h-1zM14 0h1v40h-1z
M16 0h1v40h-1zM18 0h1v40h-1zM20 0h1v40h-1zM22 0h1v40h-1zM24 0h1v40h-1zM26 0h1v40h-1zM28 0h1v40h-1zM30 0h1v40h-1z
M32 0h1v40h-1zM34 0h1v40h-1zM36 0h1v40h-1zM38 0h1v40h-1z" fill="#f00"/></svg>)";

/// Canvas units that make a pixel of the 200 pixels wide stage.
constexpr float kUnitsPerPixel = 1920.0f / 200;

}  // namespace

TEST(Picture, AFilmOverItsGlowInOnePictureLooksAsTheTwoLayersDid)
{
    // As the creature selection's stages: a film 372 across over a glow 360 across whose middle stands 14 to its
    // left, now one quad that reaches from the glow's left edge to the film's right one. The film has something at
    // either edge: neither must reach the part of the quad left of the film, smeared or come round.
    Stage stage("[]");
    stage.WriteContent("view.yaml", "{class: RenderTexture, size: [240, 240]}");
    Screen::SetResolution(480, 480);
    stage.Add(R"(
- {at: [100, 0, -5], Camera: {fieldOfView: 90, clear: Color, background: clear, target: view}}
- {at: [100, 0, 0], MeshRenderer: {quad: 4, material: red}}
- {at: [104.6, 1, 0], MeshRenderer: {quad: 0.8, material: green}}
- {at: [95.4, -1, 0], MeshRenderer: {quad: 0.8, material: blue}}
- UiCanvas: {}
  children:
    - {UiRect: {size: [1920, 1080]}, UiImage: {color: 2040C0}}
    # A shade off the pixels' grid, so that no pixel's middle lies on the film's edge, where which of the two ways
    # takes it is a matter of rounding.
    - name: Layers
      at: [0.5, 0, 0]
      children:
        - {at: [-14, 0, 0], UiRect: {size: 360}, UiImage: {sprite: sprites/ui/glow, color: FFFFFFD0}}
        - {UiRect: {size: 372}, UiRawImage: {texture: view}}
    - at: [-3.5, 0, 0]
      name: One
      active: false
      UiRect: {size: [380, 372]}
      UiRawImage:
        texture: view
        material: {shader: film_glow, _FilmPlace: [1.0215054, 1, -0.0215054, 0], _GlowPlace: [0.4623656, 0.5, 2.0666667, 0], _GlowColor: FFFFFFD0})");
    stage.RunFrame();
    const Screenshot layered;
    stage.Object("Layers").SetActive(false);
    stage.Object("One").SetActive(true);
    stage.RunFrame();
    const Screenshot one;

    float worst = 0;
    Vec2 worstAt;
    for (int y = 0; y < one.image.height; ++y) {
        for (int x = 0; x < one.image.width; ++x) {
            const Color a = layered.image.At(x, y), b = one.image.At(x, y);
            const float difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (difference > worst)
                std::tie(worst, worstAt) = std::tuple{difference, Vec2{float(x), float(y)}};
        }
    }
    // The glow is worked out where the layer read it from a picture: a few steps of 255 apart.
    EXPECT_LE(worst * 255, 3.5f) << "at " << worstAt.x << ", " << worstAt.y;
    EXPECT_TRUE(IsNear(one.At(0.5f, 0.5f), kRed));
    EXPECT_GT(one.At(0.445f, 0.5f).r, one.At(0.415f, 0.5f).r + 0.1f) << "the glow falls off";
}

TEST(Picture, APictureDrawnNoSmallerThanTheLargestLevelAllowsIsReadFromThatLevelAloneAndLooksTheSame)
{
    Stage stage("[]");
    stage.WriteContent("stripes.svg", kStripes);
    stage.WriteContent("plain.yaml", "{shader: interface}");
    // Each picture alone in the middle, as large as that many pixels of it to a pixel of the screen.
    struct Case {
        float texelsPerPixel;
        float turn;
        bool readsLargestLevel;
    };
    for (const Case& drawn : {Case{0.5f, 0, true},
                              {1, 0, true},
                              {1.5f, 0, true},
                              {1.5f, 30, true},
                              {1.3f, 70, true},
                              {1.55f, 0, false},
                              {2, 0, false}}) {
        const float side = 40 / drawn.texelsPerPixel * kUnitsPerPixel;
        const Ref<SceneObject> canvas = stage.Add(fmt::format(R"(
- UiCanvas: {{}}
  children: [{{name: Picture, rotate: [0, 0, {}], UiRect: {{size: [{}, {}]}}, UiImage: {{sprite: stripes}}}}])",
                                                              drawn.turn, side, side));
        DrawLists lists;
        Engine::Get<UiSystem>().CollectDrawLists(nullptr, Screen::size(), lists);
        ASSERT_EQ(lists.all().size(), 1U);
        ASSERT_EQ(lists.all()[0].batches.size(), 1U);
        EXPECT_EQ(lists.all()[0].batches[0].readsLargestLevel, drawn.readsLargestLevel) << drawn.texelsPerPixel;

        // A material of its own, even the plain shader's, keeps the picture's mipmaps, and looks the same: the next
        // level, which would show purple, is not blended in.
        const Screenshot alone;
        stage.Get<UiImage>("Picture").SetMaterial(Content::Load<Material>("plain"));
        lists.Clear();
        Engine::Get<UiSystem>().CollectDrawLists(nullptr, Screen::size(), lists);
        EXPECT_FALSE(lists.all()[0].batches[0].readsLargestLevel);
        EXPECT_EQ(Screenshot().image.rgba, alone.image.rgba) << drawn.texelsPerPixel << " turned " << drawn.turn;
        DestroyNow(canvas);
    }
}

namespace {

/// A dark card of 1100 by 560 in the middle of the overlay, whose straight sides and middle hide the scene.
constexpr std::string_view kCard = R"(
- UiCanvas: {}
  children: [{name: Card, UiRect: {size: [1100, 560]}, UiImage: {sprite: sprites/ui/panel_raised, color: 2B2D4A}}])";

/// How far outside the card's edge a pixel of the stage's picture lies, negative on the card.
float OutsideCard(const Image& image, int x, int y)
{
    const float width = 1100.0f / 1920 * float(image.width), height = 560.0f / 1920 * float(image.width);
    return std::max(std::abs(float(x) + 0.5f - float(image.width) / 2) - width / 2,
                    std::abs(float(y) + 0.5f - float(image.height) / 2) - height / 2);
}

/// The pixels of the screen more than a pixel and a half out from the card that are not black.
int LitAroundTheCard()
{
    const Image shot = Screenshot().image;
    int lit = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const std::uint8_t* pixel = &shot.rgba[4 * (std::size_t(y) * std::size_t(shot.width) + std::size_t(x))];
            lit += OutsideCard(shot, x, y) > 1.5f && (pixel[0] | pixel[1] | pixel[2]) != 0;
        }
    return lit;
}

}  // namespace

TEST_P(EitherSmoothing, WhatACardHidesNeverGlowsPastIt)
{
    // Under the card the scene is not drawn, so the camera's bright background stays there, which the bloom must not
    // spread out past the card over the dark scene around it.
    Stage stage("[{MeshRenderer: {quad: 12, material: {shader: unlit, color: '000000'}}}]", GetParam());
    stage.camera().background = kWhite;
    stage.Object("Camera").AddComponent<PostProcess>()->SetFields("{profile: {bloom: {intensity: 1}}}");
    stage.Add(kCard);
    stage.RunFrame();
    EXPECT_EQ(LitAroundTheCard(), 0);
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), Color(0x2B / 255.0f, 0x2D / 255.0f, 0x4A / 255.0f), 0.02f));
}

TEST_P(EitherSmoothing, TheBloomNeverShowsWhatItLeftUnderACardInEarlierFrames)
{
    // The bloom's passes leave out most of what a card hides, where their small pictures keep what an earlier frame
    // left: here a white screen, all glow, which must not reach the dark scene around the card a frame later.
    Stage stage("[{name: Dark, MeshRenderer: {quad: 12, material: {shader: unlit, color: '000000'}}}]", GetParam());
    stage.camera().background = kWhite;
    stage.Object("Camera").AddComponent<PostProcess>()->SetFields("{profile: {bloom: {intensity: 1}}}");
    stage.Object("Dark").SetActive(false);
    stage.RunFrame();
    ASSERT_TRUE(IsNear(Screenshot().At(0.1f, 0.1f), kWhite, 0.02f));
    stage.Object("Dark").SetActive(true);
    stage.Add(kCard);
    stage.RunFrame();
    EXPECT_EQ(LitAroundTheCard(), 0);
}

TEST_P(EitherSmoothing, AMeshOrAShadowThatACardHidesWhollyIsNotDrawn)
{
    // The mesh is see-through, so that it is never merged into the scenery. The card's middle spans about 2.8 by 1.4
    // around the origin. The red patch in a corner keeps the passes over the picture the same whether either is drawn.
    Stage stage(R"(
- {name: Mesh, MeshRenderer: {quad: 0.5, material: {shader: unlit, blend: Alpha}}}
- {name: Shadow, BlobShadow: {radius: 0.2, reach: 0.2}}
- {at: [-4, -4, 0], MeshRenderer: {quad: 1, material: red}})",
                GetParam());
    stage.WriteContent("plain.yaml", "{shader: interface}");
    stage.Add(kCard);
    Graphics& graphics = Engine::Get<Graphics>();
    for (const char* name : {"Mesh", "Shadow"}) {
        SCOPED_TRACE(name);
        SceneObject& under = stage.Object(name);
        const auto drawsOfIt = [&] {
            const auto drawCalls = [&](bool isShown) {
                under.SetActive(isShown);
                graphics.DrawNow();
                return graphics.stats().drawCalls;
            };
            return drawCalls(true) - drawCalls(false);
        };
        stage.Object(name == std::string_view("Mesh") ? "Shadow" : "Mesh").SetActive(false);
        stage.Get<UiImage>("Card").SetMaterial(nullptr);
        EXPECT_EQ(drawsOfIt(), 0);
        under.SetPosition({2.9f, 0, 0});
        EXPECT_EQ(drawsOfIt(), 1) << "across the card's edge";
        under.SetPosition({});
        stage.Get<UiImage>("Card").SetMaterial(Content::Load<Material>("plain"));
        EXPECT_EQ(drawsOfIt(), 1) << "under a card that hides nothing";
    }
}

TEST_P(EitherSmoothing, BatchedSceneryLeavesOutWhatACardHidesWhollyAndDrawsTheRestAsMerged)
{
    // A row of small quads merged into one batch, across the card's middle of about 2.8 by 1.4 either way from the
    // origin: the five in the middle lie under it, the next ones out across its edges, the outermost beside it.
    std::string row;
    for (int i = -4; i <= 4; ++i)
        row += fmt::format("- {{name: 'Q{0}', at: [{0}, 0, 0], MeshRenderer: {{quad: 0.5, material: red}}}}\n", i);
    Stage stage(row, GetParam());
    stage.WriteContent("plain.yaml", "{shader: interface}");
    stage.Add(kCard);
    stage.RunFrames(5);
    Graphics& graphics = Engine::Get<Graphics>();
    const auto trianglesOf = [&](const char* name) {
        const auto triangles = [&](bool isShown) {
            // Switched on again, a renderer waits a few frames before it is merged.
            stage.Object(name).SetActive(isShown);
            stage.RunFrames(5);
            graphics.DrawNow();
            return graphics.stats().triangles;
        };
        return triangles(true) - triangles(false);
    };
    for (const char* name : {"Q0", "Q-2", "Q2"})
        EXPECT_EQ(trianglesOf(name), 0) << name << " under the card";
    for (const char* name : {"Q-3", "Q3"})
        EXPECT_EQ(trianglesOf(name), 2) << name << " across the card's edge";
    // Whatever was left out, the rest of the batch shows on either side.
    stage.Object("Q-1").SetActive(false);
    const Screenshot shot;
    EXPECT_TRUE(IsNear(shot.At(0.1f, 0.5f), kRed));
    EXPECT_TRUE(IsNear(shot.At(0.9f, 0.5f), kRed));
    EXPECT_FALSE(IsNear(shot.At(0.5f, 0.5f), kRed, 0.3f));
    stage.Get<UiImage>("Card").SetMaterial(Content::Load<Material>("plain"));
    EXPECT_EQ(trianglesOf("Q0"), 2) << "under a card that hides nothing";
}

TEST(Picture, AProfileThatChangesNothingLeavesThePictureAndAnyOneEffectStillShows)
{
    struct Case {
        std::string_view key, value;
        Color centre, corner;
        std::optional<bool> isEvenlyWhite;
        float tolerance = 0.2f;
    };
    const Case cases[] = {
        {"", "", kRed, kWhite, true},
        {"colorGrading", "{exposure: 0.5}", kRed * 0.5f, kWhite * 0.5f},
        {"colorGrading", "{saturation: 0}", kWhite * 0.299f, kWhite},
        // Contrast turns about middle grey, once the exposure has been applied.
        {"colorGrading", "{exposure: 0.5, contrast: 0.5}", Color{0.5f, 0.25f, 0.25f}, kWhite * 0.5f, {}, 0.02f},
        {"colorGrading", "{filter: '00FF00'}", kBlack, kGreen},
        {"vignette", "{color: black, intensity: 1}", kRed, kBlack},
        // Smoothing reads the pixels beside each one, and must find the picture's own at its edges.
        {"antiAliasing", "true", kRed, kWhite, true},
        // The bloom's blur hands the vignette over, and must hand over none when it is off.
        {"bloom", "{intensity: 1}", kRed, kWhite, true},
        {"grain", "1", kRed, kWhite, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::map<std::string_view, std::string_view> profile{{"antiAliasing", "false"},
                                                             {"bloom", "{enabled: false}"},
                                                             {"vignette", "{enabled: false}"},
                                                             {"colorGrading", "{enabled: false}"}};
        if (!c.key.empty())
            profile[c.key] = c.value;
        std::string fields;
        for (const auto& [key, value] : profile)
            fields += fmt::format("{}: {}, ", key, value);

        Stage stage("[{MeshRenderer: {quad: 2, material: red}}]");
        stage.camera().background = kWhite;
        stage.Object("Camera").AddComponent<PostProcess>()->SetFields(fmt::format("{{profile: {{{}}}}}", fields));
        const Screenshot shot;
        EXPECT_TRUE(IsNear(shot.At(0.5f, 0.5f), c.centre, c.tolerance));
        EXPECT_TRUE(IsNear(shot.At(0.002f, 0.002f), c.corner, c.tolerance));
        // Grain spreads about white, and so leaves a good share of the background a little darker.
        if (c.isEvenlyWhite)
            EXPECT_EQ(shot.Count(kWhite, 0.004f) > 38000, *c.isEvenlyWhite);
    }
}

TEST(Picture, AChromaticAberrationPartsRedFromBlueMoreTowardsTheEdges)
{
    // On black, a white square over the middle four fifths, with a black one over the middle two fifths. That one is
    // nearer the camera, and so drawn larger than it would be beside the white one.
    Stage stage(
        "[{MeshRenderer: {quad: 8, material: white}}, {at: [0, 0, -1], MeshRenderer: {quad: 3.2, material: black}}]");
    stage.Object("Camera").AddComponent<PostProcess>()->SetFields(
        "{profile: {antiAliasing: false, bloom: {enabled: false}, vignette: {enabled: false}, "
        "colorGrading: {enabled: false}, chromaticAberration: 5}}");
    const Screenshot shot;
    // A pixel's red is read a tenth of its distance from the middle nearer to it, and its blue as far the other way.
    // So each edge gets a fringe, some eight pixels wide at the white square's edges and four at the black one's.
    struct Probe {
        float x;
        Color color;
        std::string_view why;
    };
    const Probe probes[] = {
        {0.5025f, kBlack, "the middle"},
        {0.8775f, Color{1, 1, 0}, "the fifth pixel inside the white square's edge: its blue comes from beyond"},
        {0.9125f, kRed, "outside it, red comes from the square"},
        {0.6775f, kBlack, "the fifth pixel inside the black square's edge: the fringe is narrower there"},
        {0.6875f, kBlue, "the third pixel inside it: blue comes from the white beyond"},
        {0.7125f, Color{0, 1, 1}, "and outside it, red comes from the black"},
        {0.1225f, Color{1, 1, 0}, "the same on the other side"},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(IsNear(shot.At(probe.x, 0.5f), probe.color, 0.1f)) << probe.why;
    // Up and down alike.
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.8775f), Color{1, 1, 0}, 0.1f));
}

TEST(Picture, TheScreensCamerasSkipTheirEffectsOnlyUnderADimmerThatAllButHidesThem)
{
    struct Case {
        std::string_view dimmer;
        bool keepsEffects;
    };
    const Case cases[] = {
        {"{UiRect: {anchor: Fill, size: 2000}, UiImage: {color: 0000FFF2}}", false},
        {"{UiRect: {anchor: Fill, size: 2000}, UiImage: {color: 0000FF80}}", true},
        {"{UiRect: {size: [1000, 2000]}, UiImage: {color: 0000FFF2}}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dimmer);
        Stage stage("[{MeshRenderer: {quad: 2, material: red}}]");
        stage.camera().background = kWhite;
        stage.Object("Camera").AddComponent<PostProcess>()->SetFields(
            "{profile: {bloom: {enabled: false}, vignette: {color: black, intensity: 1}}}");
        stage.Add(fmt::format("[{{UiCanvas: {{}}, children: [{}]}}]", c.dimmer));
        stage.RunFrame();
        // The vignette blackens the corner that the dimmer lets show through.
        const float shown = Screenshot().At(0.002f, 0.002f).r;
        if (c.keepsEffects)
            EXPECT_LT(shown, 0.01f);
        else
            EXPECT_NEAR(shown, 1 - 0xF2 / 255.0f, 0.01f);
    }
}

TEST(Picture, ALighterDimmerLooksTheSameWhetherTheQuadOrTheLastCamerasFinishingPassLaysIt)
{
    // The pass lays it when it is the first thing in the overlay, the camera's profile draws a pass at all and no
    // pass of the camera's own comes after the finishing one.
    struct Case {
        std::string_view profile, before, cameraPass;
        bool isLaidByPass;
    };
    // Its stripes lie away from where the picture is looked at.
    constexpr std::string_view kGlitch =
        "{material: {shader: glitch, stripesY: [0.8], stripesSize: [0.05], stripesDisplacement: [0.25]}}";
    const Case cases[] = {
        {"{bloom: {enabled: false}, vignette: {enabled: false}}", "", "", true},
        {"{antiAliasing: false, bloom: {enabled: false}, vignette: {enabled: false}}", "", "", false},
        {"{bloom: {enabled: false}, vignette: {enabled: false}}",
         "{UiRect: {size: 300}, UiImage: {sprite: sprites/ui/circle, color: 00FF00}}, ", "", false},
        {"{bloom: {enabled: false}, vignette: {enabled: false}}", "", kGlitch, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        SCOPED_TRACE(c.before);
        SCOPED_TRACE(c.cameraPass);
        Stage stage("[{MeshRenderer: {quad: 2, material: red}}]");
        stage.camera().background = kWhite;
        stage.Object("Camera").AddComponent<PostProcess>()->SetFields(fmt::format("{{profile: {}}}", c.profile));
        if (!c.cameraPass.empty())
            stage.Object("Camera").AddComponent<CameraPass>()->SetFields(c.cameraPass);
        stage.Add(fmt::format(
            "[{{UiCanvas: {{}}, children: [{}{{name: Dimmer, UiRect: {{anchor: Fill, size: 2000}}, UiImage: {{color: "
            "0000FF80}}}}]}}]",
            c.before));
        Graphics& graphics = Engine::Get<Graphics>();
        const auto drawCalls = [&](bool isShown) {
            stage.Object("Dimmer").SetActive(isShown);
            graphics.DrawNow();
            return graphics.stats().drawCalls;
        };
        const int without = drawCalls(false);
        EXPECT_EQ(drawCalls(true) == without, c.isLaidByPass);

        // Blended over the background, the red quad and the panel alike, as the quad would, to a step of 255.
        const float share = 0x80 / 255.0f;
        const auto dimmed = [&](Color under) { return under * (1 - share) + kBlue * share; };
        const Screenshot shot;
        EXPECT_TRUE(IsNear(shot.At(0.002f, 0.002f), dimmed(kWhite), 1.5f / 255));
        EXPECT_TRUE(IsNear(shot.At(0.5f, 0.5f), dimmed(c.before.empty() ? kRed : kGreen), 1.5f / 255));
    }
}

TEST(Picture, APictureDrawnFarSmallerThanItIsShowsTheMeanOfItsPixels)
{
    // Odd sides leave a row or column over at most steps down to one pixel. The clear stripes are blue, which must not
    // bleed into the mean.
    Image stripes(63, 65);
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; ++x)
            stripes.Set(x, y, x % 2 ? kRed : kBlue.WithAlpha(0));
    const TempFolder folder;
    ASSERT_TRUE(stripes.SavePng(folder.path() / "stripes.png"));
    std::ifstream file(folder.path() / "stripes.png", std::ios::binary);

    Stage stage("[]");
    stage.WriteContent("stripes.png", std::string(std::istreambuf_iterator<char>(file), {}));
    stage.Add("[{MeshRenderer: {quad: 0.2, material: {shader: unlit, blend: Alpha, texture: stripes}}}]");
    const Color mean = Screenshot().At(0.5f, 0.5f);
    EXPECT_TRUE(IsNear(mean, kRed * 0.49f, 0.08f)) << "is the picture's smallest size missing?";
    EXPECT_LT(mean.b, 0.02f);
}

TEST(Picture, ParticlesAreDrawnWhileAnyReachesIntoView)
{
    // The particle's middle lies just past the picture's right edge, and its quad a little inside it; the wall stays
    // in view.
    Stage stage(R"(
- {at: [5.3, 0, 0], ParticleEmitter: {burst: 1, speed: 0, size: 1, sizeOverLife: 1, color: 00FF00}}
- {at: [-3, 0, 1], MeshRenderer: {quad: 1, material: red}})");
    Graphics& graphics = Engine::Get<Graphics>();
    graphics.DrawNow();
    const int inView = graphics.stats().drawCalls;
    EXPECT_TRUE(IsNear(Screenshot().At(0.992f, 0.5f), kGreen));

    stage.Object("Camera").SetPosition({-3, 0, -5});
    graphics.DrawNow();
    EXPECT_EQ(graphics.stats().drawCalls, inView - 1);
}

TEST(Picture, SpritesParticlesAndTrailsShowWhereTheyAre)
{
    Stage stage(R"(
- {at: [-3, 3, 0], rotate: 90, SpriteRenderer: {sprite: sprites/particles/square, color: FF0000, faceCamera: true}}
- {at: [3, 3, 0], ParticleEmitter: {burst: 1, speed: 0, size: 1, sizeOverLife: 1, color: 00FF00}}
- {name: Comet, at: [-4, -3, 0], TrailRenderer: {time: 1, width: 1, widthCurve: 1, colorGradient: 0000FF}})");
    stage.Object("Comet").SetPosition({4, -3, 0});
    stage.RunFrame();
    const Screenshot shot;
    EXPECT_TRUE(IsNear(shot.At(0.2f, 0.8f), kRed));
    EXPECT_TRUE(IsNear(shot.At(0.8f, 0.8f), kGreen));
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.2f), kBlue));

    stage.RunFor(1.1s);
    const Screenshot later;
    EXPECT_EQ(later.Count(kGreen, 0.9f) + later.Count(kBlue, 0.9f), 0);
}

TEST(Picture, EveryShaderCompilesAndABrokenOneIsReportedOnce)
{
    Stage stage("[{name: Sample, MeshRenderer: {quad: 1}}]");
    stage.WriteContent("shaders/broken.glsl", "this is no shader");
    stage.ExpectError("'broken' does not compile");
    for (const std::string& path : Content::List("shaders", ".glsl")) {
        if (path.starts_with("shaders/lib/") || path.starts_with("shaders/internal/"))
            continue;
        const auto material = Material::Create(Content::Load<Shader>(path.substr(path.find('/') + 1)));
        stage.Get<Renderer>("Sample").SetMaterial(material);
        Engine::Get<Graphics>().DrawNow();
        // Again with every texture given, every optional part switched on and every constant read from its uniform.
        for (const Shader::Property& property : material->shader()->properties()) {
            material->SetTexture(property.name, Content::Load<Texture>("sprites/particles/star"));
            if (material->shader()->IsOptional(property.name))
                material->SetFloat(property.name, 1);
            else if (material->shader()->IsConstant(property.name))
                material->SetVector(property.name, property.initial + Vec4(1, 1, 1, 1));
        }
        Engine::Get<Graphics>().DrawNow();
    }
    EXPECT_EQ(stage.CountLogged("does not"), 1);
}

namespace {

/// A quad whose shader names `_Blue` and `_Green` with `pragma`, at those defaults, and works out its colour so.
Material& QuadSwitchedBy(Stage& stage, std::string_view pragma, std::string_view blue, std::string_view green,
                         std::string_view colour)
{
    stage.WriteContent(fmt::format("shaders/{}.glsl", pragma), fmt::format(R"(#include "lib/mesh.glsl"
#pragma {0} _Blue
#pragma {0} _Green
uniform float _Blue = {1};
uniform vec4 _Green = {2};
#ifdef FRAGMENT
void main()
{{{3}
    Output(color);
}}
#endif
)",
                                                                           pragma, blue, green, colour));
    stage.Add(fmt::format("[{{name: Quad, MeshRenderer: {{quad: 100, material: {{shader: {}}}}}}}]", pragma));
    return *stage.Get<Renderer>("Quad").material();
}

}  // namespace

TEST(Picture, AnOptionalPartIsLeftOutOnlyWhileItsFloatOrEveryPartOfItsVectorIsZero)
{
    Stage stage("[]");
    // Each part adds its colour whatever its value, so that leaving it out shows.
    Material& material = QuadSwitchedBy(stage, "optional", "0", "vec4(0, 0, 0, 0)", R"(
    vec4 color = vec4(1.0, 0.0, 0.0, 1.0);
#ifdef HAS_Blue
    color.b = 1.0;
#endif
#ifdef HAS_Green
    color.g = 1.0;
#endif)");
    for (const auto& [value, expected] :
         {std::pair{0.0f, kRed}, {0.5f, kRed + kBlue}, {0.0f, kRed}, {-1.0f, kRed + kBlue}}) {
        material.SetFloat("_Blue", value);
        EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), expected)) << value;
    }
    material.SetFloat("_Blue", 0);
    for (const auto& [value, expected] : {std::pair{Vec4(0, 0, 0, 1), kRed + kGreen},
                                          {Vec4(), kRed},
                                          {Vec4(0, -2, 0, 0), kRed + kGreen},
                                          {Vec4(0, 0, 0, 0), kRed}}) {
        material.SetVector("_Green", value);
        EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), expected)) << value.y << ' ' << value.w;
    }
}

TEST(Picture, AConstantPropertyIsCompiledInAtItsDefaultAndReadWhereAMaterialGivesAnotherValue)
{
    Stage stage("[]");
    // Red shows that the program that reads the uniforms drew.
    Material& material = QuadSwitchedBy(stage, "constant", "1", "vec4(0, 1, 0, 0)", R"(
    vec4 color = vec4(0.0, _Green.y, _Blue, 1.0);
#if defined(HAS_Blue) || defined(HAS_Green)
    color.r = 1.0;
#endif)");
    constexpr Color kCyan = kGreen + kBlue;
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), kCyan));
    for (const auto& [value, expected] : {std::pair{0.0f, kRed + kGreen}, {1.0f, kCyan}, {-1.0f, kRed + kGreen}}) {
        material.SetFloat("_Blue", value);
        EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), expected)) << value;
    }
    material.SetFloat("_Blue", 1);
    // Any part that differs counts, and unlike an optional part, 0s are a value like any other.
    for (const auto& [value, expected] :
         {std::pair{Vec4(), kRed + kBlue}, {Vec4(0, 1, 0, 0), kCyan}, {Vec4(0, 1, 0, 1), kRed + kCyan}}) {
        material.SetVector("_Green", value);
        EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), expected)) << value.y << ' ' << value.w;
    }

    stage.WriteContent("shaders/late.glsl", "uniform float _Blue = 1;\n#pragma constant _Blue\n");
    stage.WriteContent("shaders/constant_texture.glsl", "#pragma constant _MainTex\nuniform sampler2D _MainTex;\n");
    stage.WriteContent("shaders/no_default.glsl", "#pragma constant _Blue\nuniform float _Blue;\n");
    stage.WriteContent("shaders/no_uniform.glsl", "#pragma constant _Blue\n");
    for (const char* shader : {"late", "constant_texture", "no_default", "no_uniform"})
        EXPECT_THROW(Content::Load<Shader>(shader), DataError) << shader;
}

TEST_P(EitherSmoothing, ARehearsalReachesHiddenThingsAndLeavesNoTrace)
{
    Stage stage("[{MeshRenderer: {box: 2, material: red}}]", GetParam());
    stage.WriteContent("faulty.glsl", "this is no shader");
    stage.Add("[{active: false, MeshRenderer: {box: 9, material: {shader: faulty}}}]");
    const Screenshot before;
    EXPECT_EQ(stage.CountLogged("does not compile"), 0);

    stage.ExpectError("does not compile");
    Engine::Get<Graphics>().Rehearse({Content::Load<Material>("blue")});
    EXPECT_EQ(Screenshot().image.rgba, before.image.rgba);
}

/// Two materials, the sky, the shadows, and the three passes of the default profile, out of sight.
constexpr const char* kHiddenStage = R"(
- name: Hidden
  active: false
  children:
    - {at: [0, 0, -5], Camera: {fieldOfView: 90, clear: Sky}, PostProcess: {}}
    - {MeshRenderer: {box: 1, material: {shader: lit}}}
    - {at: [2, 0, 0], MeshRenderer: {box: 1, material: {shader: tint}}}
    - {BlobShadow: {radius: 2}})";

int CompiledShaders()
{
    return Engine::Get<Graphics>().stats().shaders;
}

int CompiledAhead()
{
    return Engine::Get<Graphics>().stats().compiledAhead;
}

/// The game starts no compiling thread where the driver's cache is said to be off. These tests run the threads either
/// way: with the cache really off, the main thread compiles everything again, which they allow for.
class CompilingThreadsAllowed {
public:
    CompilingThreadsAllowed()
    {
        for (auto& [name, value] : saved) {
            if (const char* set = std::getenv(name))
                value = set;
            unsetenv(name);
        }
    }
    ~CompilingThreadsAllowed()
    {
        for (const auto& [name, value] : saved)
            if (value)
                setenv(name, value->c_str(), 1);
    }
    CompilingThreadsAllowed(const CompilingThreadsAllowed&) = delete;
    CompilingThreadsAllowed& operator=(const CompilingThreadsAllowed&) = delete;

private:
    std::pair<const char*, std::optional<std::string>> saved[2] = {{"MESA_SHADER_CACHE_DISABLE", std::nullopt},
                                                                   {"MESA_GLSL_CACHE_DISABLE", std::nullopt}};
};

TEST_P(EitherSmoothing, AWarmUpCompilesAShaderAFrameUnseenAndLeavesNoneForTheFirstFrame)
{
    Stage stage("[{MeshRenderer: {box: 2, material: red}}]", GetParam());
    // The main thread alone, as where no second context can be had.
    Engine::Get<Graphics>().AllowCompilingAhead(false);
    stage.Add(kHiddenStage);
    const auto shaders = CompiledShaders;
    const Screenshot before;
    const int first = shaders();

    Engine::Get<Graphics>().WarmUp(stage.Object("Hidden"));
    int frames = 0;
    for (int last = first; frames < 20; ++frames) {
        const Screenshot shot;
        EXPECT_EQ(shot.image.rgba, before.image.rgba) << "frame " << frames;
        EXPECT_LE(shaders() - last, 1) << "frame " << frames;
        if (shaders() == last && frames > 0)
            break;
        last = shaders();
    }
    // Two materials, the sky, the shadows, and the three passes of the default profile.
    EXPECT_GE(shaders() - first, 7);
    EXPECT_LT(frames, 20);

    const int warmed = shaders();
    stage.Object("Hidden").SetActive(true);
    stage.RunFrame();
    const Screenshot shown;
    EXPECT_NE(shown.image.rgba, before.image.rgba);
    EXPECT_EQ(shaders(), warmed);
}

TEST_P(EitherSmoothing, AThreadCompilesAWarmUpAheadAndTheMainThreadStillLeavesNoneForTheFirstFrame)
{
    const CompilingThreadsAllowed threads;
    Stage stage("[{MeshRenderer: {box: 2, material: red}}]", GetParam());
    stage.WriteContent("faulty.glsl", "this is no shader");
    stage.Add(kHiddenStage);
    stage.Add("[{name: Faulty, active: false, MeshRenderer: {box: 1, material: {shader: faulty}}}]");
    stage.Object("Faulty").SetParent(stage.Object("Hidden"));
    const Screenshot before;
    const int first = CompiledShaders();

    stage.ExpectError("does not compile");
    Engine::Get<Graphics>().WarmUp(stage.Object("Hidden"));
    EXPECT_EQ(Screenshot().image.rgba, before.image.rgba);
    // The main thread may have got to the faulty one in that frame already.
    const int reported = stage.CountLogged("does not compile");
    Engine::Get<Graphics>().FinishCompilingAhead();
    // Each material, the sky, the shadows and the three passes, some in more than one kind of target; the faulty one
    // is tried and dropped without a word from the thread.
    EXPECT_GE(CompiledAhead(), 7);
    EXPECT_EQ(stage.CountLogged("does not compile"), reported);

    // Until a frame compiles nothing more: a count of what is due would miss any kind that a pass gains, such as the
    // bloom's last blur, which works out the vignette too.
    int warmed = CompiledShaders();
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_EQ(Screenshot().image.rgba, before.image.rgba) << "frame " << frame;
        if (frame > 0 && CompiledShaders() == warmed)
            break;
        warmed = CompiledShaders();
    }
    EXPECT_GE(warmed - first, 9);
    EXPECT_EQ(stage.CountLogged("does not compile"), 1);

    stage.Object("Hidden").SetActive(true);
    stage.RunFrame();
    EXPECT_NE(Screenshot().image.rgba, before.image.rgba);
    EXPECT_EQ(CompiledShaders(), warmed);
}

TEST(Picture, CompilingAheadLeavesTheMainThreadAndThePictureAlone)
{
    const CompilingThreadsAllowed threads;
    Stage stage("[{MeshRenderer: {box: 2, material: red}}]");
    stage.Add(kHiddenStage);
    const Screenshot before;
    const int first = CompiledShaders();

    Engine::Get<Graphics>().CompileAhead(stage.Object("Hidden"));
    EXPECT_EQ(Screenshot().image.rgba, before.image.rgba);
    Engine::Get<Graphics>().FinishCompilingAhead();
    EXPECT_GE(CompiledAhead(), 7);
    EXPECT_EQ(Screenshot().image.rgba, before.image.rgba);
    EXPECT_EQ(CompiledShaders(), first);

    // Shown, it compiles what it needs as ever.
    stage.Object("Hidden").SetActive(true);
    stage.RunFrame();
    EXPECT_NE(Screenshot().image.rgba, before.image.rgba);
    EXPECT_GT(CompiledShaders(), first);
}

TEST(Picture, AnInterfacePictureIsCompiledAheadForEitherWayOfReadingIt)
{
    const CompilingThreadsAllowed threads;
    // The driver compiles a program anew for each sampler, and the same hidden picture may come to be drawn large or
    // small. With a material of its own it is only ever read with its mipmaps.
    const auto compiledAhead = [](std::string_view material) {
        Stage stage("[]");
        stage.WriteContent("stripes.svg", kStripes);
        stage.WriteContent("plain.yaml", "{shader: interface}");
        stage.Add(fmt::format(R"(
- UiCanvas: {{}}
  children: [{{name: Hidden, active: false, UiRect: {{size: [400, 400]}}, UiImage: {{sprite: stripes{}}}}}])",
                              material));
        Engine::Get<Graphics>().CompileAhead(stage.Object("Hidden"));
        Engine::Get<Graphics>().DrawNow();
        Engine::Get<Graphics>().FinishCompilingAhead();
        return CompiledAhead();
    };
    const int withMipmapsAlone = compiledAhead(", material: plain");
    EXPECT_GT(withMipmapsAlone, 0);
    EXPECT_EQ(compiledAhead(""), 2 * withMipmapsAlone) << "over a depth buffer and without, each either way";
}

TEST(Picture, ALargePictureComesBackAfterAChangeOfScene)
{
    Stage stage("[]");
    stage.WriteContent("large.svg",
                       R"(<svg width="400" height="400"><rect width="400" height="400" fill="#00f"/></svg>)");
    stage.WriteContent("gallery.yaml", "[{Camera: {}}, {at: [0, 0, 2], SpriteRenderer: {sprite: large}}]");
    for (int visit = 0; visit < 2; ++visit) {
        stage.Load("gallery");
        EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), kBlue)) << "visit " << visit;
    }
}

TEST(Picture, PicturesThatScenesNoLongerShowDoNotPileUp)
{
    Stage stage("[]");
    const Color colours[] = {kRed, kGreen, kBlue, kWhite};
    const char* fills[] = {"f00", "0f0", "00f", "fff"};
    for (int room = 0; room < 4; ++room) {
        stage.WriteContent(
            fmt::format("small_{}.svg", room),
            fmt::format(R"(<svg width="64" height="64"><rect width="64" height="64" fill="#{}"/></svg>)", fills[room]));
        stage.WriteContent(
            fmt::format("room_{}.yaml", room),
            fmt::format("[{{Camera: {{}}}}, {{at: [0, 0, 2], SpriteRenderer: {{sprite: small_{}}}}}]", room));
    }
    int fewest = 0;
    for (int visit = 0; visit < 12; ++visit) {
        const int room = visit % 4;
        stage.Load(fmt::format("room_{}", room));
        EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), colours[room])) << "visit " << visit;
        const int pictures = Engine::Get<Graphics>().stats().pictures;
        if (visit == 1)
            fewest = pictures;
        // This scene's picture and the last one's, and nothing from the rooms before.
        if (visit > 1)
            EXPECT_EQ(pictures, fewest) << "visit " << visit;
    }
}

/// A large picture in view, and an object out of sight with a shader that nothing has used yet.
constexpr const char* kGallery = R"(
- {Camera: {clear: Color, background: black}}
- {at: [0, 0, 2], SpriteRenderer: {sprite: large}}
- {at: [0, 0, -9], active: false, MeshRenderer: {box: 1, material: {shader: tint}}})";

TEST(Picture, AScenePreparedWhileItWaitsWakesWithNothingToCompileOrSendAgainAndLooksTheSame)
{
    const auto writeGallery = [](Stage& stage) {
        stage.WriteContent("large.svg",
                           R"(<svg width="400" height="400"><rect width="400" height="400" fill="#00f"/></svg>)");
        stage.WriteContent("gallery.yaml", kGallery);
    };
    Image plain;
    int plainPictures = 0;
    {
        Stage stage("[]");
        writeGallery(stage);
        stage.Load("gallery");
        Engine::Get<Graphics>().Rehearse();
        plain = Screenshot().image;
        plainPictures = Engine::Get<Graphics>().stats().pictures;
    }

    Stage stage("[]");
    writeGallery(stage);
    stage.WriteContent("poster.svg",
                       R"(<svg width="400" height="400"><rect width="400" height="400" fill="#f00"/></svg>)");
    stage.WriteContent("hall.yaml", "[{Camera: {}}, {at: [0, 0, 2], SpriteRenderer: {sprite: poster}}]");
    stage.Load("hall");
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), kRed));

    // As behind a loading screen: built, held back from waking, and the scene before no longer shown.
    const auto load = Scenes::Load("gallery");
    load->allowActivation = false;
    stage.RunFrame();
    ASSERT_TRUE(load->built);
    for (const Ref<SceneObject>& root : Scenes::active().roots())
        root->SetActive(false);
    Graphics& graphics = Engine::Get<Graphics>();
    graphics.DrawNow();
    graphics.Prepare(load->built);
    for (int frame = 0; frame < 50 && graphics.isPreparing(); ++frame) {
        stage.RunFrame();
        graphics.DrawNow();
    }
    ASSERT_FALSE(graphics.isPreparing());
    const FrameStats prepared = graphics.stats();

    load->allowActivation = true;
    stage.RunFrame();
    graphics.Rehearse();
    const Screenshot woken;
    EXPECT_EQ(woken.image.rgba, plain.rgba);
    EXPECT_EQ(graphics.stats().shaders, prepared.shaders);
    EXPECT_EQ(graphics.stats().uploads, prepared.uploads);
    // The poster went before the gallery came up.
    EXPECT_EQ(graphics.stats().pictures, plainPictures);
}

TEST(Picture, TheDioramaIsBrightAndColourful)
{
    TestWorld world("fixtures/diorama");
    world.RunFor(0.5s);
    const Screenshot shot;
    shot.Save("diorama");
    EXPECT_GT(shot.Count(Color::Hex(0xA8DB88), 0.06f), 30'000) << "a floor shows the colour it was given";
    EXPECT_LT(shot.Count(kBlack, 0.15f), 100);

    for (const auto& pass : Scenes::FindAll<CameraPass>())
        pass->SetEnabled(true);
    Screenshot().Save("diorama_passes");
}
