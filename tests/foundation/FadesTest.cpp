/*
 * Checks effects that change over time: a fading UI group, a grid shading that dissolves and
 * restores a creature, the launcher that drives it by keys, and a full-screen glitch. Progress is
 * read from alpha values, from the materials the renderers hold at that moment, and from
 * screenshots. The creature tests share one scene description, whose black background makes a
 * vanished body show as black. Key tests set a key and then run a frame, because the launcher
 * reacts during a frame.
 */
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "foundation/ServiceWorld.h"
#include "foundation/effects/FadeUI.h"
#include "foundation/effects/FullScreenGlitch.h"
#include "foundation/effects/GridShadingController.h"
#include "foundation/effects/ZupletLauncher.h"
#include "support/Screenshot.h"

#include <gmock/gmock.h>

namespace {

// The body fills the middle of the picture. The shadow lies 50 units up, outside the view, and
// serves as the part that shading must leave alone. Of the two material sets, index 0 uses the
// plain grid shaders and index 1 the double ones.
constexpr const char* kCreature = R"(
- {at: [0, 0, -10], Camera: {clear: Color, background: black}}
- name: Creature
  ZupletLauncher: {zupletTemplate: ., gridShadingController: Shading}
  children:
    - {name: Body, MeshRenderer: {sphere: 1, material: {shader: lit, color: FF0000}}}
    - {name: Face, MeshRenderer: {quad: 0.1, material: {shader: face, _FaceColor: 00FF00}}}
    - {name: shadow, at: [0, 50, 0], MeshRenderer: {quad: 1}}
    - name: Shading
      GridShadingController:
        materialSet:
          - {bodyMaterial: {shader: grid}, faceMaterial: {shader: grid_face}}
          - {bodyMaterial: {shader: grid_double}, faceMaterial: {shader: grid_face_double}}
        appearConfig: {resetMaterials: true, gridCurve: [[0, 1], [1, 0]], alphaCurve: 1}
        deathConfig: {gridCurve: linear, alphaCurve: 1, particlesEffectLauncher: !template effects/Puff}
        stunnedConfig: {loopTime: 2, colorCurve: linear, alphaCurve: 1}
)";

const Material& MaterialOf(const TestWorld& world, std::string_view part)
{
    // The part is looked up anew on each call, since shading swaps the materials on its renderers.
    return *world.Object("Creature").Find(part)->GetComponent<Renderer>()->sharedMaterial();
}

}  // namespace

TEST(FadeUI, WaitsOnScaledTimeFadesInRealTimeAndReversesInPlace)
{
    TestWorld world;
    FadeUI& fade = *world.Add("[{UiGroup: {alpha: 0}, FadeUI: {fadeTime: 1}}]")->GetComponent<FadeUI>();
    std::vector<std::string> heard;
    fade.onFadeFinishedEvent.Subscribe([&] { heard.push_back("finished"); });
    fade.onFadeIn.Subscribe([&] { heard.push_back("in"); });
    fade.onFadeOut.Subscribe([&] { heard.push_back("out"); });

    Time::SetScale(0);
    // The delay of 0.5 s runs on scaled time, so with time stopped the fade does not begin even
    // after 2 s.
    fade.FadeIn(0.5f);
    world.RunFor(2s);
    EXPECT_EQ(fade.GetAlpha(), 0);
    fade.FadeIn(0);
    world.RunFor(0.5s);
    EXPECT_NEAR(fade.GetAlpha(), 0.5f, 0.02f);
    // The reversal starts from the alpha reached, 0.5, so a quarter of a second later it is 0.25
    // and not 0.75.
    fade.FadeOut(0);
    world.RunFor(0.25s);
    EXPECT_NEAR(fade.GetAlpha(), 0.25f, 0.02f);
    world.RunFor(0.3s);
    // The group is already faded out, so this must raise no further events.
    fade.FadeOut(0);
    world.RunFor(2s);

    // A fade time of zero must give an alpha of exactly 1 and still report its end.
    fade.fadeTime = 0;
    fade.FadeIn(0);
    world.RunFrames(3);
    EXPECT_EQ(fade.GetAlpha(), 1);
    // The first fade in was reversed before it finished, so nothing was heard of it.
    EXPECT_THAT(heard, testing::ElementsAre("finished", "out", "finished", "in"));
}

TEST(GridShadingController, DissolvesACreatureInItsOwnColoursAndBringsItBack)
{
    ServiceWorld world;
    world.Add(kCreature);
    world.RunFrame();
    auto& shading = world.Get<GridShadingController>();
    const auto ownShader = MaterialOf(world, "Body").shader();

    shading.Shade(shading.deathConfig, 0);
    EXPECT_TRUE(shading.isDisappearing());
    EXPECT_TRUE(world.effects().GetLaunchedEffect("Puff"));
    // The grid material takes over the part's own colour, red for the body and green for the face.
    EXPECT_EQ(MaterialOf(world, "Body").color(), Color::Hex(0xFF0000));
    EXPECT_EQ(MaterialOf(world, "Body").GetTextureScale("_GridTex"), (Vec2{2, 1.125f}));
    EXPECT_EQ(MaterialOf(world, "Face").shader()->name, "grid_face");
    EXPECT_EQ(MaterialOf(world, "Face").GetColor("_FaceColor"), Color::Hex(0x00FF00));
    EXPECT_EQ(MaterialOf(world, "shadow").shader(), ownShader);
    world.RunFor(1.2s);
    EXPECT_TRUE(shading.hasDisappeared());
    EXPECT_TRUE(IsNear(Screenshot().At(0.5f, 0.5f), Color::Black()));

    // The face had its materials swapped and is now gone, so bringing the creature back must cope
    // with a missing renderer.
    DestroyNow(world.Object("Face"));
    GridShadingConfig instant = shading.appearConfig;
    instant.loopTime = 0;
    // With a loop time of zero the whole appearance, including the return of the own materials,
    // happens inside this call, with no frame in between.
    shading.Shade(instant, 0);
    EXPECT_TRUE(shading.hasAppeared());
    EXPECT_EQ(MaterialOf(world, "Body").shader(), ownShader);
    EXPECT_GT(Screenshot().At(0.5f, 0.5f).r, 0.4f);
}

TEST(GridShadingController, ShadesEverySlotAndKeepsTheOriginalsOfAShadingBeforeItsFirstFrame)
{
    ServiceWorld world;
    world.Add(kCreature);
    Renderer& body = world.Get<Renderer>("Body");
    const auto own = body.sharedMaterial();
    // Two slots share one material, so the checks of slot 1 show that more than the first slot is
    // handled.
    body.SetMaterials({own, own});
    auto& shading = world.Get<GridShadingController>();
    world.Get<ZupletLauncher>().SetEnabled(false);
    shading.SetFields("{autoInit: true}");
    shading.Init();
    // Shading begins before the controller's first frame. When that frame comes, the grid
    // materials must not be taken for the originals, or the reset below would bring back a grid
    // shader.
    shading.Shade(shading.deathConfig, 0);
    world.RunFrames(10);
    EXPECT_EQ(body.sharedMaterial(1)->GetFloat("_Timee"), shading.T);
    shading.ResetMaterials();
    EXPECT_EQ(body.sharedMaterial(1)->shader(), own->shader());

    // A set without materials cannot be applied, and asking for it throws.
    shading.SetFields("{materialSet: [{}]}");
    EXPECT_THROW(shading.Shade(shading.deathConfig, 0), DataError);
}

TEST(ZupletLauncher, HandsAStunOverToTheTeleportedCopy)
{
    ServiceWorld world;
    world.Add(kCreature);
    Engine::Get<InputSystem>().SetKey(KeyCode::Digit4, true);
    // The stun has a loop time of 2 s and a linear colour curve, so it stands at 1 / 2 = 0.5 when
    // the next key is pressed. That value is then expected in _ColorBlend_B, while _ColorBlend
    // starts near 0.
    world.RunFor(1s);
    Engine::Get<InputSystem>().SetKey(KeyCode::Digit2, true);
    world.RunFrame();
    EXPECT_NEAR(MaterialOf(world, "Body").GetFloat("_ColorBlend"), 0, 0.05f);
    EXPECT_NEAR(MaterialOf(world, "Body").GetFloat("_ColorBlend_B"), 0.5f, 0.05f);
}

TEST(ZupletLauncher, ItsKeysTeleportAndKillTheCreature)
{
    ServiceWorld world;
    world.Add(kCreature);
    world.RunFrame();
    const GridShadingController& shading = world.Get<GridShadingController>();
    Engine::Get<InputSystem>().SetKey(KeyCode::Digit1, true);
    world.RunFrame();
    EXPECT_TRUE(IsNear(world.Object("Creature").position(), {-2, 0, 0}));
    EXPECT_TRUE(shading.isAppearing());
    EXPECT_EQ(MaterialOf(world, "Body").shader()->name, "grid_double");

    world.RunFor(1.5s);
    // The first key is released before the other is pressed, so the next frame sees the kill alone
    // and the creature stays at -2.
    Engine::Get<InputSystem>().SetKey(KeyCode::Digit1, false);
    Engine::Get<InputSystem>().SetKey(KeyCode::Digit3, true);
    world.RunFrame();
    EXPECT_TRUE(shading.isDisappearing());
    EXPECT_TRUE(IsNear(world.Object("Creature").position(), {-2, 0, 0}));
}

TEST(FullScreenGlitch, ShovesOnlyTheAnimatedStripe)
{
    TestWorld world;
    // The bar is narrow and taller than the view. The stripe's displacement is given by the
    // animator alone, so the shift also proves that a clip can reach a nested field.
    world.Add(R"(
- Camera: {clear: Color, background: black}
  FullScreenGlitch: {stripe2: {y: 0.5, size: 0.1}}
  Animator: {controller: {states: {shove: {FullScreenGlitch.stripe2.displacement: 0.3}}}}
- {at: [0, 0, 10], MeshRenderer: {quad: [2, 20], material: materials/unlit}}
)");
    world.RunFrame();
    const Screenshot shot;
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.8f), Color::White()));
    EXPECT_TRUE(IsNear(shot.At(0.5f, 0.5f), Color::Black()));
    // In the stripe the bar has moved from 0.5 to 0.5 + 0.3 = 0.8 of the width, leaving the
    // background in the middle; at height 0.8 it has not moved.
    EXPECT_TRUE(IsNear(shot.At(0.8f, 0.5f), Color::White()));
}
