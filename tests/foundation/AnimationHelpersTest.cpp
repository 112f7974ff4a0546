/*
 * Drives animation components through small YAML scenes and checks the values they reach after a
 * known number of frames or seconds. Tests of the animator wrapper and its behaviour events share
 * one actor description; the others describe their own scene. Each test builds its own world, then
 * asks for something, runs time and looks. The asking has to come before the frames, because a
 * requested state or layer blend shows up when a frame runs.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/UiRawImage.h"
#include "foundation/ServiceWorld.h"
#include "foundation/animation/AnimatedMaterial.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

namespace {

// Stunned is a state machine whose one inner state is dizzy, so entering it also enters dizzy. The
// Arms layer comes after the base layer, which makes its index 1.
constexpr const char* kActor = R"(
- name: Actor
  AnimatorControllerWrapper: {}
  Animator:
    controller:
      triggers: [bow, stun, wake]
      states:
        idle: {loop: 1, to: [bow if bow, Stunned if stun]}
        bow: {length: 0.5, tag: Polite}
        Stunned: {to: idle if wake, states: {dizzy: {}}}
      layers:
        Arms: {weight: 0, states: {carry: {}}}
)";

struct Counter : Tracked {
    void Count() { ++count; }
    // The callback holds this counter's address, so it must come from the counter that is read
    // later, not from a copy.
    Callback<> callback() { return {this, &Counter::Count}; }

    int count = 0;
};

}  // namespace

TEST(AnimatorControllerWrapper, ItsStateHoldsStillForAFrame)
{
    TestWorld world;
    auto& actor = *world.Add(kActor)->GetComponent<AnimatorControllerWrapper>();
    world.RunFrames(2);
    actor.Play(NameHash("bow"), 0);
    // A play request changes GetCurrentAnimation at once, but the state queries keep the old
    // answer until the next frame.
    EXPECT_TRUE(actor.IsInState(NameHash("idle")));
    EXPECT_EQ(actor.GetCurrentAnimation(), "bow");
    world.RunFrame();
    EXPECT_TRUE(actor.IsInState(NameHash("bow")) && actor.StateChanged() && actor.StateHasTag(NameHash("Polite")));
    world.RunFrame();
    EXPECT_FALSE(actor.StateChanged());

    EXPECT_EQ(actor.GetAnimatorClipLength("bow"), 0.5f);
    world.ExpectError("GetAnimatorClipLength of clip 'fly' not found");
    EXPECT_EQ(actor.GetAnimatorClipLength("fly"), -1);
}

TEST(AnimatorControllerWrapper, SubscriptionsOutliveDeactivationAndAChangeOfController)
{
    ServiceWorld world;
    auto& actor = *world.Add(kActor)->GetComponent<AnimatorControllerWrapper>();
    Counter twice, once, woke;
    // Two rounds tell the calls apart: subscribing twice adds up to two calls per event, while
    // resubscribing replaces the earlier one and leaves one.
    for (int i = 0; i < 2; ++i) {
        actor.SubscribeBehaviourEvent("dizzy", BehaviourEvent::StateEnter, twice.callback());
        actor.ResubscribeBehaviourEvent("Stunned", BehaviourEvent::StateMachineEnter, once.callback());
    }
    actor.SubscribeBehaviourEvent("Stunned", BehaviourEvent::StateMachineExit, woke.callback());
    world.ExpectError("SubscribeBehaviourState Failed: cannot find BehaviourEvents 'fly' on SceneObject 'Actor'");
    actor.SubscribeBehaviourEvent("fly", BehaviourEvent::StateEnter, once.callback());

    actor.object().SetActive(false);
    actor.object().SetActive(true);
    const auto controller = actor.animator()->controller();
    // The override yields a different controller, so subscriptions tied to the old one would be
    // lost here.
    actor.animator()->SetController(controller->WithOverride(*controller->clips()[0], nullptr));
    // Both triggers are set before a frame runs: stun leads from idle into Stunned and wake then
    // leads out, so enter and exit each happen once.
    actor.SetTrigger(NameHash("stun"));
    actor.SetTrigger(NameHash("wake"));
    world.RunFrames(3);
    EXPECT_EQ(std::tuple(twice.count, once.count, woke.count), std::tuple(2, 1, 1));
}

TEST(BehaviourEvents, ALoopReportsEveryCycleAndAHeldStateOnlyItsEnd)
{
    TestWorld world;
    auto& actor = *world.Add(kActor)->GetComponent<AnimatorControllerWrapper>();
    Counter cycles, ends;
    actor.SubscribeBehaviourEvent("idle", BehaviourEvent::StateLoop, cycles.callback());
    actor.SubscribeBehaviourEvent("bow", BehaviourEvent::StateLoop, ends.callback());
    world.RunFor(3.5s);
    EXPECT_EQ(cycles.count, 3);

    actor.object().SetActive(false);
    actor.object().SetActive(true);
    // Going inactive restarts the state. Of these 1.5 s one full cycle completes, which takes the
    // count from 3 to 4.
    world.RunFor(1.5s);
    EXPECT_EQ(cycles.count, 4);

    actor.SetTrigger(NameHash("bow"));
    // The bow state lasts 0.5 s and is then held, so 3 s must give one report, not six.
    world.RunFor(3s);
    EXPECT_EQ(ends.count, 1);
}

TEST(AnimatorControllerWrapper, ALayerBlendSurvivesAPauseAndMayTakeNoTime)
{
    TestWorld world;
    auto& actor = *world.Add(kActor)->GetComponent<AnimatorControllerWrapper>();
    actor.SetLayerActive("Arms", true, 1);
    // With time stopped the one-second blend must stand still, so 0.5 s after the pause the weight
    // is about 0.5.
    Time::SetScale(0);
    world.RunFrames(3);
    Time::SetScale(1);
    world.RunFor(0.5s);
    EXPECT_NEAR(actor.animator()->GetLayerWeight(1), 0.5f, 0.03f);

    Time::SetScale(0);
    // A blend of zero seconds has to land in the next frame even though scaled time does not move.
    actor.SetLayerActive("Arms", false, 0);
    world.RunFrame();
    EXPECT_EQ(actor.animator()->GetLayerWeight(1), 0);
}

TEST(AnimStateOnEnd, AReusedObjectPlaysThroughAgain)
{
    TestWorld world;
    const auto doomed =
        world.Add("[{Animator: {controller: {states: {pop: {length: 1, behaviours: AnimStateDestroyOnEnd}}}}}]");
    const auto reused =
        world.Add("[{Animator: {controller: {states: {pop: {loop: 1, behaviours: AnimStateDisableOnEnd}}}}}]");
    // The state lasts 1 s, so the object is looked at after 0.9 s and 1.1 s. The second round
    // fails unless reactivating starts the state afresh.
    for (int use = 0; use < 2; ++use) {
        reused->SetActive(true);
        world.RunFor(0.9s);
        EXPECT_TRUE(reused->activeSelf());
        world.RunFor(0.2s);
        EXPECT_FALSE(reused->activeSelf());
    }
    EXPECT_FALSE(doomed);
}

TEST(AnimatedMaterial, RunsAlongTheRowsAtOneSpeedHoweverOftenItIsReset)
{
    TestWorld world;
    const auto sheet = world.Add(R"(
- {MeshRenderer: {quad: 1}, AnimatedMaterial: {rows: 2, columns: 4, fps: 2}}
- {MeshRenderer: {quad: 1}, AnimatedMaterial: {}}
)");
    const auto offset = [&] { return sheet->GetComponent<Renderer>()->material()->GetTextureOffset("_MainTex"); };
    world.RunFrame();
    for (int i = 0; i < 3; ++i)
        sheet->GetComponent<AnimatedMaterial>()->Reset();
    // At 2 cells a second, 0.75 s is cell 1. A total of 2.75 s is cell 5, column 1 of the second
    // row, and 7.75 s is step 15, which wraps past eight cells to cell 7.
    world.RunFor(0.75s);
    EXPECT_EQ(offset(), (Vec2{0.25f, 0}));
    world.RunFor(2s);
    EXPECT_EQ(offset(), (Vec2{0.25f, 0.5f}));
    world.RunFor(5s);
    EXPECT_EQ(offset(), (Vec2{0.75f, 0.5f}));
}

TEST(TextureOffsetAnim, ScrollsMaterialsAndRawImagesAlike)
{
    TestWorld world;
    world.Add(R"(
- {MeshRenderer: {quad: 1}, TextureOffsetAnim: {velocityX: 6, velocityY: 0}}
- {UiCanvas: {}, children: [{UiRawImage: {}, TextureOffsetAnimUI: {velocityX: 0, velocityY: 6}}]}
)");
    world.RunFrames(60);
    EXPECT_NEAR(world.Get<Renderer>().material()->GetTextureOffset("_MainTex").x, 1, 1e-3f);
    EXPECT_NEAR(world.Get<UiRawImage>().uvRect().y, 1, 1e-3f);
}

TEST(Billboard, FacesTheCameraOnceThereIsOne)
{
    TestWorld world;
    world.Add("[{name: Free, rotate: 90, Billboard: {}}, {name: Upright, Billboard: {_bForceUp: true}}]");
    world.RunFrame();
    // Without a camera the object keeps its own turn of 90 degrees.
    EXPECT_TRUE(IsNear(world.Object("Free").forward(), Vec3::Right()));
    const auto camera = world.Add("[{rotate: [30, 0, 0], Camera: {}}]");
    world.RunFrame();
    EXPECT_TRUE(IsNear(world.Object("Free").forward(), -camera->forward()));
    // The opposite of the camera's forward is about (0, 0.5, -0.87). Forced upright, it loses its
    // y and becomes (0, 0, -1).
    EXPECT_TRUE(IsNear(world.Object("Upright").forward(), {0, 0, -1}));
}
