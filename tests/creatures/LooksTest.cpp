/*
 * Checks what can be seen or heard of a creature: its face, puffs, renderers, shadow and trail,
 * and the sound rules tied to its animation. Tests that need a living Zuplet put one on a straight
 * lane in a Yard, while tests of single components build a small TestWorld from text. Results are
 * read from the scene itself, such as texture offsets and enabled flags, after the world has run
 * for a while.
 */
#include "creatures/states/Landing.h"
#include "creatures/states/Walking.h"
#include "creatures/visuals/FacialAnimationController.h"
#include "creatures/visuals/ZupletFX.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/effects/GridShadingController.h"

#include "Yard.h"

namespace {

constexpr const char* kLane = "- Walkway: {points: [[-10, 0, 0], [10, 0, 0]]}\n";

/// The cell of the atlas that the face shows.
int Mood(const ZupletPS4& zuplet)
{
    const auto face = zuplet.object().FindDescendant("Face")->GetComponent<Renderer>();
    const Vec2 offset = face->sharedMaterial()->GetTextureOffset("_MainTex");
    // The atlas has four columns and four rows, and its rows are counted from the top while the
    // offset grows upwards. An offset of (0.75, 0.75) gives 3 + 4 * 1 = 7, the scared face.
    // Rounding absorbs small float errors.
    return RoundToInt(offset.x * 4) + 4 * RoundToInt((1 - offset.y) * 4);
}

}  // namespace

// The scared face comes only after some time in the air. A fall from 0.7 ends before that, and the
// pending mood must go with the falling state instead of showing up later on the ground.
TEST(Looks, TheFaceFollowsTheAnimationAndADelayedMoodIsDroppedWithItsState)
{
    constexpr int kScared = 7, kOuch = 8;
    Yard yard(kLane);
    ZupletPS4& zuplet = yard.Walker({});
    Yard::Drop(zuplet, {0, 0.7f, 0});
    EXPECT_FALSE(yard.RunUntil([&] { return Mood(zuplet) == kScared; }, 2s));

    // From a height of 6 the fall lasts long enough for the scared face, and the landing then
    // replaces it.
    Yard::Drop(zuplet, {0, 6, 0});
    EXPECT_TRUE(yard.RunUntil([&] { return Mood(zuplet) == kScared; }, 1s));
    ASSERT_TRUE(yard.RunUntilIn<Landing>(zuplet));
    yard.RunFor(0.2s);
    EXPECT_EQ(Mood(zuplet), kOuch);
}

TEST(Looks, EffectsDoNotPileUpOverActivations)
{
    Yard yard(kLane);
    ZupletPS4& zuplet = yard.Place({});
    // Ends with the creature active after two rounds of switching off and on, each of which could
    // have left a puff behind.
    for (const bool active : {false, true, false, true})
        zuplet.object().SetActive(active);
    yard.RunFor(0.6s);
    const auto puffs = yard.Object("Ploof Instances").children();
    EXPECT_EQ(std::ranges::count_if(puffs, [](Ref<SceneObject> puff) { return puff->activeSelf(); }), 1);
}

TEST(Looks, AClipCanHideShowFadeOutAndFadeInACreature)
{
    Yard yard(kLane);
    ZupletPS4& zuplet = yard.Walker({});
    SceneObject& fx = zuplet.GetComponentInChildren<ZupletFX>()->object();
    const auto shownRenderers = [&] {
        const auto renderers = fx.GetComponentsInChildren<Renderer>();
        return std::ranges::count_if(renderers, [](const Ref<Renderer>& each) { return each->enabled(); });
    };
    // Without something visible at the start, the zero counts below would prove nothing.
    ASSERT_GT(shownRenderers(), 0);
    for (const char* how : {"0", "-1"}) {
        // Both ways of hiding are tried straight after a call with 2, so the second does not
        // simply inherit what the first left.
        fx.CallOperation("ActivateRenderers", DataNode::Parse("2"));
        fx.CallOperation("ActivateRenderers", DataNode::Parse(how));
        EXPECT_EQ(shownRenderers(), 0) << how;
    }
    fx.CallOperation("ActivateRenderers", DataNode::Parse("1"));
    EXPECT_EQ(shownRenderers(), std::ssize(fx.GetComponentsInChildren<Renderer>()));

    GridShadingController& shading = *zuplet.GetComponentInChildren<GridShadingController>();
    fx.CallOperation("Disappear");
    EXPECT_TRUE(yard.RunUntil([&] { return shading.hasDisappeared(); }, 3s));
    fx.CallOperation("Appear");
    // No frame has run since the call, so the fade has to be under way at once, not from the next
    // update.
    EXPECT_TRUE(shading.isAppearing());
    EXPECT_TRUE(yard.RunUntil([&] { return shading.hasAppeared(); }, 3s));
}

// One rule is null, two have no clip and one has an empty list of clips. All must pass without a
// crash.
TEST(Looks, RulesWithoutTheirSoundsPlayNothing)
{
    TestWorld world("fixtures/creature_services");
    world.Add(R"(
- Animator: {controller: {states: {idle: {length: 1}}}}
  AnimatorControllerWrapper: {}
  CharacterFX:
    traceAnimationEvents: true
    fxAnimationEvents:
      - ~
      - sfxEvents: [{state: idle}]
        sfxRandomEvents: [{state: idle}, {state: idle, audioRandomClips: {_audioClips: []}}])");
    // The idle state lasts a second, so in 0.2 seconds it is entered only once.
    world.RunFor(0.2s);
    // One plain event and two random ones make three traces, and the null rule adds none.
    EXPECT_EQ(world.CountLogged("SfxAnimationEvent-> state: idle"), 3);
}

TEST(Looks, AMergedBoneFollowsAndASheetFaceChangesByName)
{
    TestWorld world;
    world.Add(R"(
- {name: Bone, at: [1, 2, 3], rotate: 40}
- {name: Copy, MergedBone: {animated: Bone}}
- name: Face
  MeshRenderer: {sphere: 1}
  AnimatedMaterial: {rows: 2, columns: 2}
  FacialAnimationController:
    {face: ., expressionTextureDictionary: [{expressionName: puffy, texture: sprites/particles/puff}]})");
    world.RunFrames(2);
    // Comparing where the point (1, 1, 1) ends up checks rotation as well as position, which
    // comparing the origins would not.
    EXPECT_TRUE(
        IsNear(world.Object("Copy").TransformPoint(Vec3::One()), world.Object("Bone").TransformPoint(Vec3::One())));

    // The unknown name comes second and must leave the texture of the first in place.
    for (const char* expression : {"puffy", "unknown"})
        world.Get<FacialAnimationController>().setExpression(expression);
    EXPECT_EQ(world.Get<Renderer>("Face").sharedMaterial()->mainTexture(),
              Content::Load<Texture>("sprites/particles/puff"));
}

TEST(Looks, InAJumpTheShadowStaysOnTheGroundAndATrailComesAndGoes)
{
    Yard yard(kLane);
    const ZupletPS4& zuplet = yard.Walker({});
    const TrailRenderer& trail = *zuplet.GetComponentInChildren<TrailRenderer>();
    const BlobShadow& shadow = *zuplet.GetComponentInChildren<BlobShadow>();
    EXPECT_FALSE(trail.enabled());

    zuplet.currentState().jumpTo({3, 0, 0}, 1);
    yard.RunFor(0.5s);
    EXPECT_TRUE(trail.enabled());
    // The shadow has to keep the creature's x and z but stay at height 0 during the jump.
    EXPECT_TRUE(IsNear(shadow.position(), zuplet.position().WithY(0), 0.01f));
    yard.RunFor(1s);
    EXPECT_FALSE(trail.enabled());

    // This jump leads to z = 9, away from the lane at z = 0. With no ground left below, the shadow
    // has to be switched off.
    zuplet.currentState().jumpTo({3, 0, 9}, 1);
    yard.RunFor(0.5s);
    EXPECT_FALSE(shadow.enabled());
}
