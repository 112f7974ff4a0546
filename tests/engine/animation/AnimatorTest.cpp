/*
 * Drives an Animator through small YAML controllers and checks what it does to a scene, which
 * transitions it takes and whom it tells. Start writes the controller as content and builds a
 * Puppet with a Body and an Arm under it. The tests then set parameters and step the animator, by
 * Advance for exact times or by world frames where code and animation take turns. Witness
 * behaviours and clip events both end in Puppet::Say, so that one list, emptied by TakeHeard,
 * keeps the order of all they report. Body starts at (1, 2, 3) with scale 2, and relative tracks
 * such as move and grow are reckoned from there.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/data/Registry.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <cstring>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Fields to animate and operations to call. Whatever happens to its animator is noted in `heard`.
class Puppet final : public Component {
public:
    // The names given here are those that the controllers use: a track says Puppet.amount, and an
    // event says Say or Vanish. A renamed entry must be renamed in the YAML too.
    static void Describe(Fields<Puppet>& fields)
    {
        fields.Add("amount", &Puppet::amount);
        fields.Add("tint", &Puppet::tint);
        fields.Add("lit", &Puppet::lit);
        fields.Operation("Say", &Puppet::Say);
        fields.Operation("Vanish", &Puppet::Vanish);
        fields.Operation("Recruit", &Puppet::Recruit);
    }

    void Say(const std::string& word) { heard.push_back(word); }
    /// Attaches a witness to that state.
    void Recruit(const std::string& state);
    // Deactivates the object that the animator itself sits on, so an event that calls it stops the
    // animator in the middle of its step.
    void Vanish() { object().SetActive(false); }
    void OnFieldsChanged() override { ++changes; }

    float amount = 0;
    Color tint = Color::White();
    bool lit = false;
    int changes = 0;
    std::vector<std::string> heard;
};

// Reports entries and exits of its state as + and -, and those of a sub-machine as > and <, each
// followed by the name.
class Witness final : public StateBehaviour {
public:
    void OnAnimationStateEnter(Animator& animator, const AnimatorStateInfo&, int) override { Note(animator, "+"); }
    void OnAnimationStateExit(Animator& animator, const AnimatorStateInfo&, int) override { Note(animator, "-"); }
    void OnAnimationStateMachineEnter(Animator& animator) override { Note(animator, ">"); }
    void OnAnimationStateMachineExit(Animator& animator) override { Note(animator, "<"); }

private:
    // The puppet must sit on the same object as the animator, since the pointer is used without a
    // check.
    void Note(Animator& animator, const char* sign) { animator.GetComponent<Puppet>()->Say(sign + stateName()); }
};

// Defined down here because make_unique needs the complete Witness, which in turn calls
// Puppet::Say.
void Puppet::Recruit(const std::string& state)
{
    GetComponent<Animator>()->AddBehaviour(state, std::make_unique<Witness>());
}

/// Attaches a witness to its state when it first enters it.
class Recruiter final : public StateBehaviour {
public:
    void OnAnimationStateEnter(Animator& animator, const AnimatorStateInfo&, int) override
    {
        // The exchange yields false on the first entry alone. Without it each further entry would
        // attach one more witness, and the state would be reported several times over.
        if (!std::exchange(hasRecruited, true))
            animator.AddBehaviour(stateName(), std::make_unique<Witness>());
    }

private:
    bool hasRecruited = false;
};

/// Gives its animator the controller `other` once its state is entered.
class Switcher final : public StateBehaviour {
public:
    void OnAnimationStateEnter(Animator& animator, const AnimatorStateInfo&, int) override
    {
        animator.SetController(Content::Load<AnimatorController>("other"));
    }
};

// Gives each test a fresh world in which the component and the behaviours above are known by name
// to the YAML.
class AnimatorTest : public testing::Test {
protected:
    AnimatorTest()
        : world(WorldOptions{.registerClasses = [](Registry& registry) {
              registry.Add<Puppet>();
              registry.Add<Witness>();
              registry.Add<Recruiter>();
              registry.Add<Switcher>();
          }})
    {}

    // Must run before puppet(), body() or IsIn, which look up what it adds. Arm has no position of
    // its own and so starts at zero under Body; tests count on that as on Body's (1, 2, 3).
    Animator& Start(std::string_view controller)
    {
        world.WriteContent("controller.yaml", controller);
        world.Add(R"(
- name: Puppet
  Puppet: {}
  Animator: {controller: controller}
  children:
    - {name: Body, at: [1, 2, 3], scale: 2, MeshRenderer: {box: 1}, children: [{name: Arm}]}
)");
        return world.Get<Animator>();
    }

    Puppet& puppet() { return world.Get<Puppet>(); }
    SceneObject& body() { return world.Object("Body"); }
    // Empties the list as it reads it, so that each expectation covers just what was heard since
    // the previous call.
    std::vector<std::string> TakeHeard() { return std::exchange(puppet().heard, {}); }
    // Looks at the first layer. During a cross-fade the current state is still the one being left;
    // the one fading in is nextState().
    bool IsIn(std::string_view state) { return world.Get<Animator>().currentState().shortNameHash == NameHash(state); }

    /// Steps once without time: the animator is then in `state`, and `trigger` has been used up.
    void ExpectAfterAStep(std::string_view state, std::string_view trigger)
    {
        Animator& animator = world.Get<Animator>();
        animator.Advance(0);
        EXPECT_TRUE(IsIn(state)) << "expected " << state;
        EXPECT_FALSE(animator.GetBool(NameHash(trigger))) << trigger << " should have been used up";
    }

    TestWorld world;
};

}  // namespace

TEST_F(AnimatorTest, TracksReachPosesFlagsFieldsAndMaterials)
{
    Animator& animator = Start(R"(
states:
  show:
    ease: linear
    length: 2
    Body/move.y: [0, 4]
    Body/grow: {0: 1, 50%: [2, 3, 4]}
    Arm/turn.y: [0, 360]
    Arm/position.x: {wave: 3, around: 1, cycles: 0.5}
    Arm/active: {0: true, 1.5: false}
    Puppet.amount: {0: 0, 2 in: 8}
    Puppet.tint.a: [1, 0]
    Puppet.lit: {0: false, 1: true}
    Body/Renderer.material._Color: [000000, FF0000]
)");
    // Half of the two seconds. Body rises from 2 by half of 4, to 4; its scale of 2 is multiplied
    // by the key at 50%, giving (4, 6, 8); Arm has turned by 180 degrees. Half a cycle over the
    // whole clip makes a quarter cycle here, the top of the wave: 1 + 3 = 4.
    animator.Advance(1);
    EXPECT_TRUE(IsNear(body().localPosition(), {1, 4, 3}));
    EXPECT_TRUE(IsNear(body().localScale(), {4, 6, 8}));
    EXPECT_TRUE(IsNear(world.Object("Arm").forward(), {0, 0, -1}));
    EXPECT_TRUE(IsNear(world.Object("Arm").localPosition(), {4, 0, 0}));
    EXPECT_TRUE(world.Object("Arm").activeSelf());
    // The easing "in" has covered a quarter of the way at half time, so 8 shows as 2 where a
    // linear track would show 4.
    EXPECT_FLOAT_EQ(puppet().amount, 2);
    EXPECT_EQ(puppet().tint, (Color{1, 1, 1, 0.5f}));
    EXPECT_TRUE(puppet().lit);
    EXPECT_GT(puppet().changes, 0);
    EXPECT_EQ(body().GetComponent<Renderer>()->material()->color(), (Color{0.5f, 0, 0, 1}));

    // Five seconds in all are 2.5 lengths. The normalized time runs on past 1 in a clip that does
    // not loop, while the tracks hold their last keys.
    animator.Advance(4);
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 2.5f);
    EXPECT_FLOAT_EQ(puppet().amount, 8);
    EXPECT_FALSE(world.Object("Arm").activeSelf());
}

TEST(Easing, EveryKindStartsAtZeroEndsAtOneAndHasNoJump)
{
    for (const char* name : {"linear", "smooth", "in", "out", "back", "windup", "elastic", "bounce"}) {
        const Easing easing = FindEasing(name).value();
        EXPECT_NEAR(Ease(easing, 0), 0, 1e-5f) << name;
        EXPECT_NEAR(Ease(easing, 1), 1, 1e-5f) << name;
        // Steps of a thousandth may differ by at most 0.02, which leaves room for a slope of 20
        // but not for a jump. The bound keeps the later sample from running noticeably past 1.
        for (float t = 0; t < 0.999f; t += 0.001f)
            ASSERT_NEAR(Ease(easing, t), Ease(easing, t + 0.001f), 0.02f) << name << " at " << t;
    }
}

TEST_F(AnimatorTest, LeavesToCodeWhatNoPlayingClipAnimates)
{
    Animator& animator = Start("{bools: up, states: {down: {to: up if up}, up: {Body/move.y: 5, to: down if not up}}}");
    world.RunFrame();
    // Moved while no clip animates Body, so this is the place from which move.y counts once "up"
    // begins: 10 + 5 = 15.
    body().SetLocalPosition({0, 10, 0});
    animator.SetBool(NameHash("up"), true);
    world.RunFrame();
    // Only x changes. The track owns y alone, so the 7 must survive the next frame, and y must
    // stay at 15 and not climb by another 5.
    body().SetLocalPosition(body().localPosition().WithX(7));
    world.RunFrame();
    EXPECT_TRUE(IsNear(body().localPosition(), {7, 15, 0}));

    // Leaving the state takes the track's offset away again: y returns to the 10 that code had
    // set, not to the 2 of the scene, and x keeps its 7.
    animator.SetBool(NameHash("up"), false);
    world.RunFrame();
    EXPECT_TRUE(IsNear(body().localPosition(), {7, 10, 0}));
}

TEST_F(AnimatorTest, TransitionsGoByPriorityAndConsumeOnlyTheirOwnTriggers)
{
    Animator& animator = Start(R"(
triggers: [hit, wave]
floats: {pace: 1}
bools: dead
any: [dead if dead]
states:
  idle: {to: [hurt if hit, waving if wave, run if pace > 2]}
  hurt: {length: 0.5, to: idle}
  waving: {loop: 1, to: idle if pace > 2 at 0.75}
  run: {speed: pace}
  dead: {}
)");
    // Both triggers are set, the lesser one first. The order in the list of idle decides, so hit
    // wins and wave stays set for later. A name that the controller lacks is passed over.
    animator.SetTrigger(NameHash("wave"));
    animator.SetTrigger(NameHash("hit"));
    animator.SetTrigger(NameHash("unknown"));
    ExpectAfterAStep("hurt", "hit");
    animator.Advance(0.4f);
    EXPECT_TRUE(IsIn("hurt"));
    // Now 0.6 s into a clip of 0.5, so hurt gives way to idle. The step without time after it lets
    // idle find the wave that is still waiting.
    animator.Advance(0.2f);
    animator.Advance(0);
    EXPECT_TRUE(IsIn("waving"));

    // Passes the exit point at 0.75 while pace is still 1, so the condition fails there. Raising
    // pace afterwards does not help at 1.4; the next chance is at 1.75, which the step to 1.9
    // crosses.
    animator.Advance(0.9f);
    animator.SetFloat(NameHash("pace"), 3);
    animator.Advance(0.5f);
    EXPECT_TRUE(IsIn("waving")) << "this cycle's exit point had passed";
    animator.Advance(0.5f);
    animator.Advance(0);
    animator.Advance(1);
    EXPECT_TRUE(IsIn("run"));
    // One second at speed 3, as run takes its speed from pace.
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 3);

    animator.SetBool(NameHash("dead"), true);
    // The first step enters the state at time zero and the other two add one each. Were the
    // transition from any state taken again, the time would fall back to zero.
    for (int i = 0; i < 3; ++i)
        animator.Advance(1);
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 2) << "a bool that stays set must not restart its state";
}

TEST_F(AnimatorTest, AStateThatWaitsSeesTheTriggerThatAnotherLayerTakes)
{
    Animator& animator = Start(R"(
triggers: hit
states: {braced: {to: free if not hit}, free: {}}
layers: {Other: {states: {calm: {to: struck if hit}, struck: {}}}}
)");
    animator.SetTrigger(NameHash("hit"));
    // Base waits for hit to be unset while Other takes it in the same step. Base must still see it
    // as set then, whichever layer goes first, and leaves braced one step later.
    ExpectAfterAStep("braced", "hit");
    animator.Advance(0);
    EXPECT_TRUE(IsIn("free"));
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeGoesOnFromItsPoseAndTellsEveryState)
{
    Animator& animator = Start(R"(
triggers: go
fade: 1
states:
  a: {Puppet.amount: 0, Arm/rotation.y: 350, behaviours: Witness, to: b if go}
  b: {Puppet.amount: 8, Arm/rotation.y: 10, behaviours: Witness, to: c if go}
  c: {Puppet.amount: 20, behaviours: Witness, tag: Last, to: c if go}
)");
    animator.SetTrigger(NameHash("go"));
    animator.Advance(0);
    // Half of the fade: amount is half way from 0 to 8. The turn from 350 to 10 degrees takes the
    // short way through 0, so Arm looks straight ahead and not backwards.
    animator.Advance(0.5f);
    EXPECT_FLOAT_EQ(puppet().amount, 4);
    EXPECT_TRUE(IsNear(world.Object("Arm").forward(), Vec3::Forward()));
    EXPECT_TRUE(IsIn("a"));
    EXPECT_EQ(animator.nextState().shortNameHash, NameHash("b"));

    // Cuts the fade to b short. The pose shown at that moment, 4, becomes the start of the new
    // fade, so that nothing jumps: half way to 20 it is 4 + 16 / 2 = 12.
    animator.SetTrigger(NameHash("go"));
    animator.Advance(0);
    EXPECT_FLOAT_EQ(puppet().amount, 4);
    animator.Advance(0.5f);
    EXPECT_FLOAT_EQ(puppet().amount, 12);
    animator.Advance(0.5f);
    EXPECT_FALSE(animator.isInTransition());
    EXPECT_EQ(animator.currentState().tagHash, NameHash("Last"));
    // An entry is told when its fade starts, an exit when the fade is over or cut short. So a is
    // left at the interruption, before c is entered, and b only once c has taken over.
    EXPECT_THAT(TakeHeard(), ElementsAre("+a", "+b", "-a", "+c", "-b"));

    animator.SetTrigger(NameHash("go"));
    animator.Advance(0);
    animator.Advance(1);
    // A state that fades into itself is left before it is entered, the other way round from a fade
    // between two states.
    EXPECT_THAT(TakeHeard(), ElementsAre("-c", "+c"));
}

TEST_F(AnimatorTest, SubMachinesReportEveryCrossing)
{
    Animator& animator = Start(R"(
triggers: [stun, wake]
any: Stunned if stun
states:
  idle: {}
  Stunned:
    behaviours: Witness
    to: idle if wake
    states:
      knocked: {behaviours: Witness, to: Dizzy}
      Dizzy: {behaviours: Witness, states: {spin: {loop: 1}}}
)");
    animator.SetTrigger(NameHash("stun"));
    animator.Advance(0);
    animator.Advance(1);
    animator.SetTrigger(NameHash("wake"));
    animator.Advance(0);
    // Stunned starts in knocked, its first state, which passes on to Dizzy at its end. The
    // transition written on Stunned applies to spin two levels down, and leaving tells the inner
    // machine before the outer one. Neither spin nor idle has a witness, so their own entries and
    // exits are not in the list.
    EXPECT_THAT(TakeHeard(), ElementsAre(">Stunned", "+knocked", "-knocked", ">Dizzy", "<Dizzy", "<Stunned"));

    // A jump straight to a nested state enters the machines around it from the outside in, without
    // passing through knocked.
    animator.Play(NameHash("spin"), 0.5f);
    animator.Advance(0);
    EXPECT_THAT(TakeHeard(), ElementsAre(">Stunned", ">Dizzy"));
    EXPECT_EQ(animator.currentState().fullPathHash, NameHash("Base.Stunned.Dizzy.spin"));
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ABehaviourAttachedByCodeHearsAtOnceAndAfterTheControllerChanges)
{
    const char* const controller = "triggers: [go]\nstates: {idle: {behaviours: Recruiter, to: walk if go}, walk: {}}";
    Animator& animator = Start(controller);
    animator.Advance(0);
    // The witness attached while the entry was being told hears it too.
    EXPECT_THAT(TakeHeard(), ElementsAre("+idle"));
    // Attached before the state is entered, so the coming entry is heard. The call returns whether
    // it could attach, and the rest of the test is pointless otherwise.
    ASSERT_TRUE(animator.AddBehaviour("walk", std::make_unique<Witness>()));
    animator.SetTrigger(NameHash("go"));
    animator.Advance(0);
    EXPECT_THAT(TakeHeard(), ElementsAre("-idle", "+walk"));

    world.WriteContent("other.yaml", controller);
    animator.SetController(Content::Load<AnimatorController>("other"));
    animator.Advance(0);
    animator.SetTrigger(NameHash("go"));
    animator.Advance(0);
    // The other controller has the same states, and the witness that code gave to walk still
    // answers there. The entry of idle is heard once, not twice, although its Recruiter is in this
    // controller too.
    EXPECT_THAT(TakeHeard(), ElementsAre("+idle", "-idle", "+walk"));
}

TEST_F(AnimatorTest, ABehaviourMayChangeTheControllerWhileItIsHeard)
{
    world.WriteContent("other.yaml", "states: {b: {Body/move.y: 2, behaviours: Witness}}");
    // Switcher stands before Witness on purpose: when it changes the controller, the entry of a
    // has yet to be told to Witness. Had a's pose stayed, Body would be at x = 6.
    Animator& animator = Start("states: {a: {Body/move.x: 5, behaviours: [Switcher, Witness]}}");
    // The old controller's pose is let go, and what it had still to tell goes unheard.
    animator.Advance(0);
    EXPECT_TRUE(IsNear(body().localPosition(), {1, 2, 3}));
    EXPECT_THAT(TakeHeard(), ElementsAre());
    animator.Advance(0.5f);
    EXPECT_TRUE(IsNear(body().localPosition(), {1, 4, 3}));
    EXPECT_THAT(TakeHeard(), ElementsAre("+b"));
}

// No state has a behaviour at first. In walk the event and the exit fall on the same moment, 0.5,
// so the event has to be handled before the transition for the witness on run to hear that entry.
constexpr const char* kRecruiting = R"(
triggers: go
states:
  idle: {loop: 1, to: walk if go}
  walk: {length: 1, events: {50%: Recruit run}, to: run at 0.5}
  run: {}
)";

TEST_F(AnimatorTest, AnAnimatorWithoutBehavioursIsHeardOnceCodeGivesItOne)
{
    Animator& animator = Start(kRecruiting);
    // Lets idle be entered and played before anyone listens, so the late witness can report the
    // exit but not the entry.
    world.RunFrames(3);
    ASSERT_TRUE(animator.AddBehaviour("idle", std::make_unique<Witness>()));
    animator.SetTrigger(NameHash("go"));
    animator.Advance(0);
    EXPECT_THAT(TakeHeard(), ElementsAre("-idle"));
}

TEST_F(AnimatorTest, ABehaviourThatAnEventAttachesHearsWhatFollowsInTheSameStep)
{
    Animator& animator = Start(kRecruiting);
    world.RunFrames(3);
    animator.SetTrigger(NameHash("go"));
    animator.Advance(0);
    // Crosses 0.5 in a single step, which therefore has to call Recruit, leave walk and tell the
    // new witness of the entry into run.
    animator.Advance(0.6f);
    EXPECT_TRUE(IsIn("run"));
    EXPECT_THAT(TakeHeard(), ElementsAre("+run"));
}

TEST_F(AnimatorTest, ALongFrameSkipsNoEventAndRepeatsNone)
{
    Animator& animator = Start(R"(
triggers: go
states:
  beat: {loop: 1, events: {0: Say one, 0.5: {Say: two}}, to: last if go}
  last: {length: 1, events: {100%: [Say end, "Missing?"]}, to: rest}
  rest: {}
)");
    // The event at time 0 is due on entry. The second step without time must not call it again.
    animator.Advance(0);
    animator.Advance(0);
    animator.Advance(2.25f);
    // The moments are 0, 0.5, 1, 1.5 and 2: the first belongs to the entry, the other four to the
    // one long step.
    EXPECT_THAT(TakeHeard(), ElementsAre("one", "two", "one", "two", "one"));
    animator.SetTrigger(NameHash("go"));
    animator.Advance(0);
    // Nine seconds cross the end of a clip of one. Its event is called once, then the state passes
    // on to rest. The question mark lets an operation be absent without an error.
    animator.Advance(9);
    animator.Advance(9);
    EXPECT_THAT(TakeHeard(), ElementsAre("end"));
}

TEST_F(AnimatorTest, ATurnFollowsWhicheverOfItsAnglesMoves)
{
    Animator& animator = Start(R"(
states:
  turn: {ease: linear, length: 4, Arm/rotation: {0: [10, 20, 30], 1: [50, 20, 30], 2: [50, -40, 30], 3: [50, -40, 70]}}
)");
    const SceneObject& arm = world.Object("Arm");
    // The seconds add up to 0.5, 1.5, 2.5 and 2.5 again, so that each of the first three steps
    // lands half way through the turn of another angle: x from 10 to 50, y from 20 to -40, z from
    // 30 to 70. The last step checks that standing still changes nothing.
    const std::pair<float, Vec3> steps[] = {
        {0.5f, {30, 20, 30}}, {1, {50, -10, 30}}, {1, {50, -40, 50}}, {0, {50, -40, 50}}};
    for (const auto& [seconds, degrees] : steps) {
        animator.Advance(seconds);
        EXPECT_TRUE(arm.localRotation() == Quat::Euler(degrees)) << degrees.x << ' ' << degrees.y << ' ' << degrees.z;
    }
}

TEST_F(AnimatorTest, ALayerMovesOnlyItsMaskByItsWeight)
{
    Animator& animator = Start(R"(
states: {walk: {Body/position.y: 0, Arm/position.y: 2}}
layers:
  Arms: {weight: 0, mask: Arm, states: {carry: {Body/position.y: 10, Arm/position.y: 10}}}
)");
    animator.Advance(0);
    EXPECT_FLOAT_EQ(world.Object("Arm").localPosition().y, 2);
    // A quarter of the way from the 2 of the base layer to the 10 of this one: 2 + 8 / 4 = 4. Body
    // stays at 0, though carry animates it too, because the mask names Arm alone.
    animator.SetLayerWeight(animator.GetLayerIndex("Arms"), 0.25f);
    animator.Advance(0);
    EXPECT_FLOAT_EQ(world.Object("Arm").localPosition().y, 4);
    EXPECT_FLOAT_EQ(body().localPosition().y, 0);
}

TEST_F(AnimatorTest, APoseThatHoldsStillIsStillPutBackAndFollowsWeightsAndFades)
{
    Animator& animator = Start(R"(
bools: up
states:
  rest: {length: 1, Body/move.y: [0, 4], to: lift if up fade 0.5}
  lift: {Body/move.y: 8}
layers:
  Arms: {weight: 0, mask: Arm, states: {carry: {Arm/position.y: 10}}}
)");
    // The clip has ended and shows its last key from now on.
    world.RunFor(2s);
    EXPECT_FLOAT_EQ(body().localPosition().y, 6);
    // Overwrites the resting pose from code. The next frame has to restore 2 + 4 = 6, although the
    // clip's value has not changed since the frame before, and must not take the 0 for a new
    // starting place.
    body().SetLocalPosition({1, 0, 3});
    world.RunFrame();
    EXPECT_FLOAT_EQ(body().localPosition().y, 6);

    animator.SetLayerWeight(animator.GetLayerIndex("Arms"), 0.5f);
    world.RunFrame();
    EXPECT_FLOAT_EQ(world.Object("Arm").localPosition().y, 5);

    animator.SetBool(NameHash("up"), true);
    // About half way between 6 and 2 + 8 = 10. The bounds are wide because the frames decide when
    // the fade begins and how far it has come.
    world.RunFor(0.25s);
    EXPECT_GT(body().localPosition().y, 6.5f);
    EXPECT_LT(body().localPosition().y, 9.5f);
    world.RunFor(1s);
    EXPECT_FLOAT_EQ(body().localPosition().y, 10);
}

TEST_F(AnimatorTest, APartLeftAloneAndDrivenAgainStartsFromWhereCodePutIt)
{
    Animator& animator = Start(R"(
triggers: go
states:
  a: {Body/move.y: 4, to: b if go}
  b: {Puppet.amount: 1, to: c if go fade 1}
  c: {Body/move.y: 2, to: d if go fade 1}
  d: {Body/move.y: 6}
)");
    // Steps the animator, with the trigger set beforehand if asked, and returns the height of
    // Body.
    const auto step = [&](float seconds, bool go = false) {
        if (go)
            animator.SetTrigger(NameHash("go"));
        animator.Advance(seconds);
        return body().localPosition().y;
    };
    EXPECT_FLOAT_EQ(step(0), 6);
    // State b does not animate Body, and the change has no fade, so the offset of 4 is gone at
    // once and Body is back at 2.
    EXPECT_FLOAT_EQ(step(0, true), 2);
    step(0.5f);
    // Nobody animates Body now, so this 10 stays, and later offsets count from it: c leads to 12
    // and d to 16.
    body().SetLocalPosition({1, 10, 3});
    EXPECT_FLOAT_EQ(step(0.5f), 10);

    // Faded in from where it stands, and frozen half way when the fade is cut short.
    EXPECT_FLOAT_EQ(step(0, true), 10);
    EXPECT_FLOAT_EQ(step(0.5f), 11);
    EXPECT_FLOAT_EQ(step(0, true), 11);
    // Half way from the frozen 11 to the 16 of d.
    EXPECT_FLOAT_EQ(step(0.5f), 13.5f);
    EXPECT_FLOAT_EQ(step(1), 16);
    // Last animated by b, which set it to 1; once let go it is back at the puppet's own 0.
    EXPECT_FLOAT_EQ(puppet().amount, 0);
}

TEST_F(AnimatorTest, APartHeldByAFadeCutShortInALayerOfNoWeightIsLetGoWhenTheFadeEnds)
{
    Animator& animator = Start(R"(
triggers: go
states: {sway: {ease: linear, length: 10, Body/move.x: [0, 10]}}
layers:
  Arms:
    mask: Arm
    states:
      a: {Arm/move.y: 4, to: b if go fade 1}
      b: {Arm/move.y: 8, to: c if go fade 1}
      c: {Arm/move.y: 2}
)");
    SceneObject& arm = world.Object("Arm");
    animator.Advance(0);
    EXPECT_FLOAT_EQ(arm.localPosition().y, 4);
    animator.SetTrigger(NameHash("go"));
    animator.Advance(0.25f);
    // Comes while a still fades into b, so the pose between the two is frozen and c fades in from
    // it.
    animator.SetTrigger(NameHash("go"));
    animator.Advance(0);
    // With no weight the layer moves nothing, but its frozen pose holds the arm until its fade is over.
    animator.SetLayerWeight(animator.GetLayerIndex("Arms"), 0);
    animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(arm.localPosition().y, 0);
    // The fade to c lasts 1 s and has now had 1.25, so the frozen pose is no longer needed.
    animator.Advance(1);
    EXPECT_FALSE(animator.isInTransition(1));

    arm.SetLocalPosition({0, 5, 0});
    animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(arm.localPosition().y, 5);
    // The steps add up to 1.75 s, and the base layer moves Body by one unit a second from x = 1,
    // whatever became of the other layer.
    EXPECT_FLOAT_EQ(body().localPosition().x, 1 + 1.75f);
}

TEST_F(AnimatorTest, APartReplacedUnderItsNameIsAnimatedOnMidClip)
{
    Animator& animator = Start("states: {reach: {ease: linear, length: 10, Arm/move.x: [0, 10]}}");
    for (int second = 0; second < 3; ++second)
        animator.Advance(1);
    EXPECT_FLOAT_EQ(world.Object("Arm").localPosition().x, 3);
    DestroyNow(world.Object("Arm"));
    // The new part bears the old name and stands at zero under Body. The clip must find it and go
    // on at its fourth second, not begin again.
    world.Add("- name: Arm")->SetParent(body(), Keep::LocalPose);
    animator.Advance(1);
    EXPECT_FLOAT_EQ(world.Object("Arm").localPosition().x, 4);
}

TEST_F(AnimatorTest, OverrideSetsSwapClipsAndKeepTheBehaviours)
{
    Animator& animator = Start("states: {dance: {Body/move.x: 5, behaviours: Witness}}");
    const auto witnesses = animator.GetBehaviours<Witness>();
    animator.Advance(0);

    world.WriteContent("twist.yaml", "{length: 3, Body/move.y: 1}");
    world.WriteContent("set.yaml", "{base: controller, overrides: {dance: {length: 2, Body/move.z: 1}}}");
    const auto set = Content::Load<AnimatorController>("set");
    // The set replaces the clip of dance. The old clip's x goes back from 6 to 1 and the new one
    // lifts z from 3 to 4.
    animator.SetController(set);
    animator.Advance(0);
    EXPECT_TRUE(IsNear(body().localPosition(), {1, 2, 4}));

    // The clip to replace is named by the one in the base controller. The result is a controller
    // of its own: set still holds its clip of length 2, as checked below.
    animator.SetController(set->WithOverride(*set->sourceClips()[0], Content::Load<AnimationClip>("twist")));
    animator.Advance(0);
    EXPECT_TRUE(IsNear(body().localPosition(), {1, 3, 3}));
    EXPECT_EQ(animator.currentClip().clip->name, "twist");
    EXPECT_EQ(set->clips()[0]->length(), 2);
    EXPECT_EQ(animator.GetBehaviours<Witness>(), witnesses);
}

TEST_F(AnimatorTest, DisablingFreezesItAndDeactivatingRestartsIt)
{
    Animator& animator = Start(R"(
bools: on
states:
  off: {to: on if on}
  on: {length: 1, Puppet.amount: 5, Body/move.y: 1, events: {0.5: [Vanish, Say late]}}
)");
    animator.SetBool(NameHash("on"), true);
    world.RunFrames(2);
    const float frozenAt = animator.currentState().normalizedTime;
    animator.SetEnabled(false);
    // A disabled animator must not write its 5 over this for a whole second, and once enabled it
    // goes on at the time where it stopped.
    puppet().amount = 1;
    world.RunFor(1s);
    EXPECT_EQ(puppet().amount, 1);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.currentState().normalizedTime, frozenAt);

    world.RunFor(1s);
    ASSERT_FALSE(puppet().object().activeSelf());
    // Vanish comes first in the event and deactivates the object, so the Say after it is not
    // carried out.
    EXPECT_THAT(TakeHeard(), ElementsAre());
    // Set while the object is inactive. Activation starts the animator afresh, parameters
    // included, so it is in off afterwards and Body is back in its first pose.
    animator.SetBool(NameHash("on"), true);
    puppet().object().SetActive(true);
    world.RunFrame();
    EXPECT_TRUE(IsIn("off"));
    EXPECT_TRUE(IsNear(body().localPosition(), {1, 2, 3}));
}

TEST_F(AnimatorTest, PlayingBeforeTheFirstFrameSkipsTheDefaultState)
{
    Animator& animator =
        Start("states: {appear: {behaviours: Witness}, open: {behaviours: Witness, Puppet.amount: [0, 4]}}");
    // The time is given in lengths of the clip, so 1 is its end and amount shows the last key, 4.
    // The state appear is not entered at all, or its witness would be heard.
    animator.Play(NameHash("open"), 1);
    world.RunFrame();
    EXPECT_THAT(TakeHeard(), ElementsAre("+open"));
    EXPECT_EQ(puppet().amount, 4);
}

TEST_F(AnimatorTest, EachStatePlaysAtItsOwnClipsLengthAndSpeed)
{
    Animator& animator = Start(R"(
triggers: go
floats: {pace: 3}
states:
  short: {length: 1, to: slow if go fade 0.5}
  slow: {loop: 4, speed: 0.5, to: paced if go}
  paced: {length: 2, speed: pace}
)");
    animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0.25f);
    animator.SetTrigger(NameHash("go"));
    animator.Advance(0);
    animator.Advance(1);
    EXPECT_TRUE(IsIn("slow"));
    // One second at half speed in a clip of four seconds: 1 * 0.5 / 4. It counts from the start of
    // the fade, not from its end.
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0.125f);
    EXPECT_TRUE(animator.currentState().loop);

    animator.Play(NameHash("paced"));
    animator.Advance(0.5f);
    // Half a second at speed 3 in a clip of two seconds: 0.5 * 3 / 2. The length reported stays 2,
    // whatever the speed.
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0.75f);
    EXPECT_FLOAT_EQ(animator.currentState().length, 2);
    animator.Play(NameHash("short"), 0.5f);
    animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0.75f);
}

TEST_F(AnimatorTest, OnlyRealTimeGoesOnInAPause)
{
    Animator& animator = Start("states: {idle: {length: 1}}");
    Time::SetScale(0);
    world.RunFor(1s);
    EXPECT_EQ(animator.currentState().normalizedTime, 0);
    animator.SetRealTime(true);
    world.RunFor(1s);
    EXPECT_NEAR(animator.currentState().normalizedTime, 1, 0.02f);
}

TEST_F(AnimatorTest, MissingTargetsAreReportedOnceAndADestroyedOneIsLetGo)
{
    world.ExpectError("controller.yaml:4: cannot animate 'Puppet': it has no object 'Tail'");
    world.ExpectError("controller.yaml:7: cannot animate 'Puppet': Puppet has no field 'mood'");
    world.ExpectError("controller.yaml:8: nothing on 'Puppet' has the operation 'Shoot'");
    Animator& animator = Start(R"(states:
  idle:
    Arm/move.x: 1
    Tail/move.x: 1
    Ears?/move.x: 1
  later:
    Puppet.mood: 1
    events: {0: Shoot}
)");
    world.RunFrames(3);
    Destroy(world.Object("Arm"));
    world.RunFrames(3);
    // Looks at the targets again, yet neither the known mistakes nor the destroyed Arm may add a
    // message to the two.
    animator.CheckTargets();
    EXPECT_EQ(world.CountLogged("cannot animate"), 2);
}

TEST_F(AnimatorTest, MistakesInAControllerNameTheirFileAndLine)
{
    // The first entry must stay first: the files are named by their place in the list, and wrong0
    // names itself as its base. Each text is a single line, hence the ":1" in the message.
    const std::pair<const char*, const char*> mistakes[] = {
        {"base: wrong0", "other than itself"},
        {"states: {a: {to: b}}", "unknown state 'b'"},
        {"states: {a: {to: a if go}}", "unknown parameter 'go'"},
        {"states: {a: {to: a soon}}", "unexpected 'soon'"},
        {"states: {a: {to: a at}}", "ends too early"},
        {"states: {a: {mvoe.x: 1}}", "'mvoe' is not"},
        {"states: {a: {move.x wobbly: 1}}", "unknown easing"},
        {"states: {a: {move.x: {1: 0, 0.5: 1}}}", "in order"},
        {"states: {a: {move.x: []}}", "at least one key"},
        {"states: {a: {length: 0}}", "above zero"},
        {"states: {a: {length: 1, events: {2: Say}}}", "outside its clip"},
        {"states: {a: {behaviours: Nobody}}", "Nobody"},
        {"states: {a: {states: {a: {}}}}", "two states"},
        {"states: {}", "at least one state"},
    };
    int count = 0;
    for (const auto& [yaml, complaint] : mistakes) {
        const std::string path = fmt::format("wrong{}", count++);
        world.WriteContent(path + ".yaml", yaml);
        EXPECT_THAT([&] { Content::Load<AnimatorController>(path); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr(path + ".yaml:1"), HasSubstr(complaint))));
    }
}

TEST_F(AnimatorTest, AClipThatHoldsStillForAWhileFollowsItsKeysAndPutsBackWhatCodeChanged)
{
    Start(R"(
states:
  blink: {loop: 3, Puppet.amount step: {0: 1, 1: 2, 2: 3}, Body/position.y: {0: 5, 1.5: 5, 2.5 linear: 7}}
)");
    // Within one key for a second, then on to the next, and round again; what code changed meanwhile is put back.
    const std::pair<float, float> expected[] = {{1, 5}, {2, 5.5f}, {3, 7}, {1, 5}};
    // Shifts the checks to 0.75, 1.75, 2.75 and 3.75 s, away from the keys. At 1.75 a quarter of
    // the rise from 5 to 7 is done, hence 5.5; the last check is 0.75 again, as the clip loops
    // after 3 s.
    world.RunFor(0.25s);
    for (const auto& [amount, y] : expected) {
        puppet().amount = -1;
        body().SetLocalPosition({1, -1, 3});
        world.RunFor(0.5s);
        EXPECT_FLOAT_EQ(puppet().amount, amount);
        EXPECT_NEAR(body().localPosition().y, y, 1e-3f);
        world.RunFor(0.5s);
    }
}

// HeldTime may answer with another time at which the clip shows the same. Each track must then
// give the same value at both, for times all over the clip and close around its keys.
TEST_F(AnimatorTest, AClipHeldStillShowsAtItsHeldTimeWhatItShowsAtAnyOther)
{
    const char* const clips[] = {
        "{length: 2, move.y step: {0: 1, 0.1: -0.0, 0.3: 2, 1.42: 5}}",
        "{length: 2, move.x: {0.25: 3, 0.75 back: 3, 1: -0.0, 1.5 windup: -0.0, 2: 1}}",
        "{length: 2, move.x: {0: 1, 1: 1}, grow step: {0.5: 0, 1.25: 1}}",
        "{length: 2, move.x: {0: 1, 1: 1}, grow: {wave: 1}}",
    };
    int count = 0;
    for (const char* yaml : clips) {
        const std::string name = fmt::format("clip{}", count++);
        world.WriteContent(name + ".yaml", yaml);
        const auto clip = Content::Load<AnimationClip>(name);
        std::vector<float> times;
        for (float t = -0.5f; t < 2.5f; t += 0.01f)
            times.push_back(t);
        for (float key : {0.0f, 0.1f, 0.25f, 0.3f, 0.5f, 0.75f, 1.0f, 1.25f, 1.42f, 1.5f, 2.0f}) {
            float near = key;
            // Goes 40 representable floats below the key, and the next loop goes up 80, so that
            // rounding just before and just after a key is tried.
            for (int i = 0; i < 40; ++i)
                near = std::nextafter(near, 0.0f);
            for (int i = 0; i < 80; ++i, near = std::nextafter(near, 3.0f))
                times.push_back(near);
        }
        int held = 0;
        for (float t : times) {
            const float at = clip->HeldTime(t);
            held += at != t;
            for (const AnimationTrack& track : clip->tracks()) {
                AnimatedValue there{}, here{};
                track.Apply(at, there);
                track.Apply(t, here);
                // Compares bytes because == would take -0.0 for 0.0, and some of the keys are
                // -0.0. Both values start out empty, so what a track does not write is alike in
                // both.
                ASSERT_EQ(std::memcmp(&there, &here, sizeof here), 0) << yaml << " at " << t << " held at " << at;
            }
        }
        // The count is already one ahead here. The first three clips stand still somewhere and
        // must have held times; the fourth has a wave, which never rests, so each time must come
        // back unchanged.
        EXPECT_EQ(held > 0, count < 4) << yaml;
    }
}
