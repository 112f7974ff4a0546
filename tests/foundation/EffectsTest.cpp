/*
 * Launches pooled effect copies at a target and checks where they appear, what they follow and
 * when they go back to their pool. The fixture writes effect definitions as content, loads them in
 * a pack and launches them by name, or lets the events of an animation clip do it. A copy is given
 * back by its timer, by a kill call, by its particles running out or by a scene load, and a
 * returned copy serves a later launch. Expected errors are announced before the call that logs
 * them.
 */
#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ServiceWorld.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/EffectPack.h"

namespace {

class EffectsTest : public testing::Test {
protected:
    /// Loads an effect called "Test" with a pool of one.
    void Define(std::string_view yaml)
    {
        // The pack refers to Test by name, so both files are written before the pack is loaded.
        world.WriteContent("Test.yaml", yaml);
        world.WriteContent("pack.yaml", "effectResources: [{resource: !template Test, numPoolesObjects: 1}]");
        effects.LoadPack(*Content::Load<EffectPack>("pack"));
    }

    /// An effect launcher whose one clip, `dance`, fires `events` (YAML keyed by seconds). Its child is `feet`.
    /// `clip` adds fields of the clip, such as its length.
    void AddDancer(std::string_view events, std::string_view feet, std::string_view clip = "")
    {
        // Doubled braces are literal braces to fmt. `clip` lands directly before `events`, so it
        // must end with a comma, as in "length: 9, ".
        world.Add(fmt::format(R"(
- name: Dancer
  EffectLauncher: {{}}
  Animator:
    controller:
      states:
        dance: {{{}events: {}}}
  children: [{}]
)",
                              clip, events, feet));
    }

    Ref<SceneObject> Launch(std::string_view name = "Test")
    {
        // The target is read at the moment of launch, so a test that assigns a new one redirects
        // its later launches.
        return effects.LaunchEffect(name, {.transform = target});
    }

    // Members are initialised in this order, and both of the next two take their value from the
    // world.
    ServiceWorld world;
    EffectsManager& effects = world.effects();
    Ref<SceneObject> target = world.Add("[{name: Target, at: [5, 0, 0], rotate: 90}]");
};

}  // namespace

TEST_F(EffectsTest, ACopyIsPlacedByItsDefinitionAndTakenBackByItsTimer)
{
    Define(
        "Effect: {effectTemplate: ., launchOffset: [0, 1, 2], rotationOffset: [0, 180, 0], scale: 3, _timeToKill: 2}");
    const auto first = effects.LaunchEffect("Test", {.transform = target, .offset = {0, 10}});
    // The offsets add up to (0, 11, 2). The target's turn of 90 degrees makes that (2, 11, 0), and
    // its position adds 5 to x.
    EXPECT_TRUE(IsNear(first->position(), {7, 11, 0}));
    // The copy faces by its rotationOffset of 180 degrees alone; the target's own turn moves the
    // offset but is not added here.
    EXPECT_TRUE(IsNear(first->forward(), {0, 0, -1}));
    EXPECT_TRUE(IsNear(first->localScale(), {3, 3, 3}));
    // The pool of one is already in use, so it has to grow by a new copy.
    const auto grown = Launch();
    EXPECT_NE(grown, first);

    world.RunFor(1.9s);
    EXPECT_TRUE(grown->activeSelf());
    world.RunFor(0.2s);
    EXPECT_FALSE(grown->activeSelf());
    EXPECT_EQ(grown->parent()->name(), "Test Instances");
    // Both copies are back by now, and the one launched first is handed out first.
    EXPECT_EQ(Launch(), first);
}

TEST_F(EffectsTest, AnOldTimerSparesTheCopysNextUse)
{
    Define("{Effect: {effectTemplate: ., _timeToKill: 2}, ParticleEmitter: {rate: 5, lifetime: 1.5}}");
    const auto copy = Launch();
    // Two ends are now pending for this use: the particles run out at 1.5 s and the timer at 2 s.
    effects.KillParticleSystem(copy);
    world.RunFor(1s);
    effects.KillEffect("Test");
    // The rest proves something only if the same copy is reused, hence the assert. Its new timer
    // is due at 3 s, so it must still be active at 2.5 s and gone at 3.1 s.
    ASSERT_EQ(Launch(), copy);
    world.RunFor(1.5s);
    EXPECT_TRUE(copy->activeSelf());
    world.RunFor(0.6s);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(EffectsTest, StoppedParticlesLiveOutTheirTime)
{
    Define(R"(
Effect: {effectTemplate: .}
ParticleEmitter: {rate: 5, lifetime: 1, simulationSpeed: 2}
children: [{ParticleEmitter: {rate: 5, lifetime: [1, 3], simulationSpeed: 2}}]
)");
    const auto copy = Launch();
    world.RunFrame();
    effects.KillParticleSystem("Test");
    // At double speed the child's longest lifetime of 3 lasts 1.5 s, against 0.5 s for the root.
    // The copy must wait for the slowest particles, so it is active at 1.4 s and gone at 1.6 s.
    world.RunFor(1.4s);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(copy->GetComponent<ParticleEmitter>()->isEmitting());
    world.RunFor(0.2s);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(EffectsTest, ATrackingCopyFollowsAndHidesWithItsTarget)
{
    Define("{Effect: {effectTemplate: ., tracksPosition: true, launchOffset: [0, 1, 0]}, SpriteRenderer: {}}");
    // The new target is added before the launch, because adding a scene takes launched copies
    // back.
    target = world.Add("[{SpriteRenderer: {}}]");
    const auto copy = Launch();
    const auto isShown = [&] {
        // Tracking is applied as frames run, so each question runs one first.
        world.RunFrame();
        return copy->GetComponent<Renderer>()->enabled();
    };
    target->SetPosition({0, 0, 9});
    target->GetComponent<Renderer>()->SetEnabled(false);
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(IsNear(copy->position(), {0, 1, 9}));
    target->GetComponent<Renderer>()->SetEnabled(true);
    EXPECT_TRUE(isShown());
    // The target is visible again at this point, so the copy can be hidden by this call alone.
    effects.SetEffectHidden("Test", true);
    EXPECT_FALSE(isShown());
}

TEST_F(EffectsTest, AChildCopyComesBackFromASleepingParentAndIsForgottenWithADeadOne)
{
    Define("Effect: {effectTemplate: ., tracksRotation: true}");
    const auto copy = Launch();
    // Tracking rotation makes the copy a child of its target, so it sleeps and dies along with it.
    EXPECT_EQ(copy->parent(), target);
    target->SetActive(false);
    target = SceneObject::Create("Other");
    // The copy fell asleep with its parent without being killed, yet the pool must hand it out
    // again, under the new parent.
    EXPECT_EQ(Launch(), copy);
    EXPECT_TRUE(copy->activeInHierarchy());

    DestroyNow(target);
    // The copy died with its parent. Killing everything must pass over it without a log entry; the
    // next launch is what reports the loss and still returns a copy.
    effects.KillAllEffects();
    EXPECT_EQ(world.CountLogged("[KillAllEffects]"), 0);
    world.ExpectError("Test pooled obj has been destroyed");
    target = SceneObject::Create("Third");
    EXPECT_TRUE(Launch());
}

TEST_F(EffectsTest, ASceneLoadKillsCopiesAndTheirSounds)
{
    // The template starts inactive so that its looping sound does not play while the pool is being
    // filled.
    Define(R"(
active: false
Effect: {effectTemplate: .}
AudioPlayer: {autoPlayedSfx: {_audioClip: sounds/fx/fan_loop, _props: {_loop: true}}}
)");
    const auto isHeard = [] {
        return MainSystem::audioManager()->IsPlayingSfx(Content::Load<AudioClip>("sounds/fx/fan_loop"));
    };
    EXPECT_FALSE(isHeard());
    const auto copy = Launch();
    EXPECT_TRUE(isHeard());
    // Adding objects counts as a scene load, which is what takes the copy back here.
    world.Add("[{name: Another}]");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(isHeard());
}

TEST_F(EffectsTest, AKilledCopyStopsTheSoundOnAnyOfItsParts)
{
    // The looping sound sits on the child while the root's player has none, so stopping the root's
    // player alone would leave it playing.
    Define(R"(
active: false
Effect: {effectTemplate: .}
AudioPlayer: {}
children: [{AudioPlayer: {autoPlayedSfx: {_audioClip: sounds/fx/fan_loop, _props: {_loop: true}}}}]
)");
    const auto clip = Content::Load<AudioClip>("sounds/fx/fan_loop");
    effects.KillEffect(Launch());
    EXPECT_FALSE(MainSystem::audioManager()->IsPlayingSfx(clip));
}

TEST_F(EffectsTest, MistakesAreReportedAndLoadingGoesOn)
{
    // Each message belongs to one faulty pack entry or one call below. Puff is reported because
    // the world has loaded it beforehand.
    for (const char* error : {"pack: an effect has no resource", "Missing effect def in resource 'Bare'",
                              "Missing effect template in resource 'Hollow'", "Effect 'Puff' is already loaded.",
                              "cannot create a pool of 0 obj.", "Effect Pool 'None' not found!",
                              "Launching an effect in a null transform!", "Object 'Spin' was not launched."})
        world.ExpectError(error);
    world.WriteContent("Bare.yaml", "{}");
    world.WriteContent("Hollow.yaml", "Effect: {}");
    world.WriteContent("None.yaml", "Effect: {effectTemplate: .}");
    world.WriteContent("Spin.yaml", "{Effect: {effectTemplate: spin}, children: [{name: spin}]}");
    // Spin comes last on purpose: it can be launched only if loading went on past the faulty
    // entries. It also shows that an entry may leave out its pool size, whereas a size of 0 gives
    // no pool.
    world.WriteContent("pack.yaml", R"(
effectResources:
  - numPoolesObjects: 1
  - resource: !template Bare
  - resource: !template Hollow
  - resource: !template effects/Puff
  - {resource: !template None, numPoolesObjects: 0}
  - resource: !template Spin
)");
    effects.LoadPack(*Content::Load<EffectPack>("pack"));
    EXPECT_FALSE(Launch("None"));
    EXPECT_FALSE(effects.LaunchEffect("Spin", {}));

    const auto copy = Launch("Spin");
    // Launching goes by the resource's name, Spin, but killing by the name of the template object,
    // spin. The first call therefore reports an error and leaves the copy active.
    effects.KillEffect("Spin");
    EXPECT_TRUE(copy->activeSelf());
    effects.KillEffect("spin");
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(EffectsTest, ASpareCopyIsTakenWithoutLaunchAndUnloadingLeavesNothing)
{
    for (const char* error : {"GetEffect: Template 'None' not found.", "Effect Pool 'Test' not found!"})
        world.ExpectError(error);
    Define("{Effect: {effectTemplate: .}, SpriteRenderer: {}}");
    const auto launched = Launch();
    // The launch has used up the pool of one, so a further, inactive copy is needed to answer
    // this.
    const auto spare = effects.GetEffectTemplate("Test");
    ASSERT_TRUE(spare);
    EXPECT_NE(spare, launched);
    EXPECT_FALSE(spare->activeSelf());
    EXPECT_FALSE(effects.GetEffectTemplate("None"));
    // The launched copy and the inactive spare both count.
    EXPECT_EQ(effects.GetEffectComponentsOfType<SpriteRenderer>().size(), 2u);

    effects.UnloadAll();
    // The references are checked after a little time has run, so that the unloaded objects are
    // gone by then.
    world.RunFor(0.1s);
    EXPECT_FALSE(launched);
    EXPECT_FALSE(spare);
    EXPECT_FALSE(Launch());
    // With nothing loaded this must do nothing and log nothing.
    effects.KillAllEffects();
}

TEST_F(EffectsTest, AClipLaunchesAndKillsEffectsAtItsChildren)
{
    world.ExpectError("[EffectLauncher] Child 'Tail' not found in parent 'Dancer'.");
    AddDancer("{0: [{launchEffect: [Twinkle, Feet]}, {launchEffect: [Puff, Tail]}], "
              "1: {KillEffect: !template effects/Twinkle}}",
              "{name: Feet, at: [1, 2, 3]}");
    world.RunFor(0.5s);
    const auto copy = effects.GetLaunchedEffect("Twinkle");
    EXPECT_TRUE(IsNear(copy->position(), {1, 2, 3}));
    world.RunFor(1s);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(EffectsTest, AClipThatNamesNoEffectToKillIsReportedAndPlaysOn)
{
    for (const char* error : {"EffectLauncher::KillEffect: effect SceneObject is null",
                              "Missing effect def in resource 'Bare'", "Missing effect template in resource 'Hollow'"})
        world.ExpectError(error);
    // Neither file is put into a pack, so their errors come from the kill events that read them.
    // The launch at 0.4 s shows that the clip's later events still fire.
    world.WriteContent("Bare.yaml", "{}");
    world.WriteContent("Hollow.yaml", "Effect: {}");
    Define("Effect: {effectTemplate: .}");
    AddDancer("{0.1: {KillEffect: ~}, 0.2: {KillParticleSystem: !template Bare}, 0.3: {KillEffect: !template Hollow}, "
              "0.4: {launchEffect: Test}}",
              "{name: Feet}");
    world.RunFor(0.5s);
    EXPECT_TRUE(effects.GetLaunchedEffect("Test"));
}

TEST_F(EffectsTest, AClipHidesShowsAndStopsWhatItLaunched)
{
    Define(R"(
Effect: {effectTemplate: ., tracksPosition: true, hideWithTrackedObject: true}
ParticleEmitter: {rate: 20, lifetime: 0.4}
children: [{SpriteRenderer: {}}])");
    // Events fall on half seconds and the checks halfway between them, at 0.25, 0.75, 1.25 and
    // 1.75 s. The sprite on Feet stays visible, so only the events hide the copy.
    AddDancer("{0: {launchEffect: [Test, Feet]}, 0.5: {HideEffect: Test}, 1: {UnhideEffect: Test}, "
              "1.5: {KillParticleSystem: !template Test}}",
              "{name: Feet, SpriteRenderer: {}}", "length: 9, ");
    world.RunFor(0.25s);
    const auto copy = effects.GetLaunchedEffect("Test");
    const auto sprite = copy->GetComponentInChildren<SpriteRenderer>();
    const auto emitter = copy->GetComponent<ParticleEmitter>();
    EXPECT_TRUE(sprite->enabled());
    world.RunFor(0.5s);
    EXPECT_FALSE(sprite->enabled());
    world.RunFor(0.5s);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_TRUE(emitter->isEmitting());
    world.RunFor(0.5s);
    EXPECT_FALSE(emitter->isEmitting());
    // Particles live for 0.4 s, so after the stop at 1.5 s the copy is due back at about 1.9 s.
    EXPECT_TRUE(world.RunUntil([&] { return !copy->activeSelf(); }, 1s));
}

TEST_F(EffectsTest, ALookingCopyTurnsInThePlaneTowardsItsPointBeforeItsOwnTwist)
{
    struct Case {
        const char* name;
        int twist;
        Vec3 right;
    };
    // The target is at x = 5, so an offset of (5, 4) lies straight above it.
    const Case cases[] = {{"Straight", 0, {0, 1, 0}}, {"Twisted", 90, {-1, 0, 0}}};
    for (const Case& each : cases) {
        world.WriteContent(fmt::format("{}.yaml", each.name),
                           fmt::format("Effect: {{effectTemplate: ., lookAtObject: true, lookAtOffset: [5, 4, 0], "
                                       "rotationOffset: [0, 0, {}]}}",
                                       each.twist));
    }
    world.WriteContent("pack.yaml", "effectResources: [{resource: !template Straight}, {resource: !template Twisted}]");
    effects.LoadPack(*Content::Load<EffectPack>("pack"));
    for (const Case& each : cases)
        EXPECT_TRUE(IsNear(Launch(each.name)->right(), each.right)) << each.name;
}

TEST_F(EffectsTest, TheCommonBurstsShowAndAreNotCutShort)
{
    for (const char* name : {"Puff", "Dust", "Sparkles", "Stars"}) {
        const auto emitter = Launch(name)->GetComponent<ParticleEmitter>();
        world.RunFrames(2);
        EXPECT_GT(emitter->particleCount(), 0) << name;
        // The object must still be active when its last particle dies, or its timer has cut the
        // burst short; after that it has one second to go back.
        ASSERT_TRUE(world.RunUntil([&] { return emitter->particleCount() == 0; }));
        EXPECT_TRUE(emitter->object().activeSelf()) << name;
        EXPECT_TRUE(world.RunUntil([&] { return !emitter->object().activeSelf(); }, 1s)) << name;
    }
}
