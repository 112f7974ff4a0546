/*
 * Checks which enter, stay and exit hooks are sent when colliders overlap, and what happens to
 * them when something is switched, resized, relayered or destroyed in between. TouchRecorder notes
 * each enter as "+Name" and each exit as "-Name", with triggers and solid contacts in separate
 * lists, and counts the stays. Touches are reported during World.Step, so a test changes the
 * scene, steps, and then compares the lists. As ElementsAre wants the whole list in order, a
 * doubled or additional event fails too.
 */
#include "PhysicsTestWorld.h"
#include "engine/physics/BoxCollider.h"

#include <fmt/core.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The ball has a radius of 0.5 and no gravity, so it starts wholly inside Zone, which reaches from
// -1 to 1, and remains there unless a test moves it.
constexpr std::string_view kBallInZone = R"(
- {name: Zone, layer: Volume, BoxCollider: {size: 2, trigger: true}, TouchRecorder: {}}
- {name: Ball, layer: Zuplet, RigidBody: {gravity: false}, SphereCollider: {}, TouchRecorder: {}}
)";

// Destroys the other side at once, while the step is still reporting its touches.
class Swallower final : public Component {
public:
    void OnTriggerEnter(Collider& other) override { DestroyNow(Ref<SceneObject>(other.object())); }
};

// Hides its own object from within the hook, so the listener itself goes inactive during the
// report.
class Shy final : public Component {
public:
    void OnTriggerEnter(Collider&) override { object().SetActive(false); }
};

}  // namespace

TEST(Trigger, EveryPairWithABodyOnOneSideEntersStaysAndExits)
{
    // The three kinds are no body, a kinematic one and a dynamic one. With a solid or a trigger
    // guest they make 18 cases.
    constexpr std::string_view kinds[] = {"", "RigidBody: {kinematic: true},", "RigidBody: {gravity: false},"};
    for (const std::string_view zoneBody : kinds) {
        for (const std::string_view guestBody : kinds) {
            for (const bool guestIsTrigger : {false, true}) {
                const std::string scene =
                    fmt::format("- {{name: Zone, {} BoxCollider: {{trigger: true}}, TouchRecorder: {{}}}}\n"
                                "- {{name: Guest, {} SphereCollider: {{trigger: {}}}, TouchRecorder: {{}}}}",
                                zoneBody, guestBody, guestIsTrigger);
                SCOPED_TRACE(scene);
                PhysicsTestWorld world(scene);
                world.Step(4);
                // Compared exactly: a trigger must not push its guest by any amount, whichever
                // kind of body the two have.
                EXPECT_EQ(world.Position("Guest"), Vec3());
                world.Object("Guest").SetPosition({3.0f, 0.0f, 0.0f});
                world.Step(2);

                // Without a body on either side, a pair of colliders is not reported at all.
                if (zoneBody.empty() && guestBody.empty()) {
                    EXPECT_THAT(world.Heard("Zone").triggers, IsEmpty());
                    continue;
                }
                EXPECT_THAT(world.Heard("Zone").triggers, ElementsAre("+Guest", "-Guest"));
                EXPECT_THAT(world.Heard("Guest").triggers, ElementsAre("+Zone", "-Zone"));
                // The first of the four steps brings the enter and the other three a stay each.
                // The step that brings the exit adds no stay.
                EXPECT_EQ(world.Heard("Zone").stays, 3);
            }
        }
    }
}

TEST(Trigger, GoesByTheShapesAndNotByTheirBoundingBoxes)
{
    PhysicsTestWorld world(kBallInZone);
    // The ball's bounding box starts at 0.9 and so overlaps the zone's corner at (1, 1), but its
    // centre is 0.57 from that corner, more than its radius of 0.5.
    world.Object("Ball").SetPosition({1.4f, 1.4f, 0.0f});
    world.Step();
    EXPECT_THAT(world.Heard("Zone").triggers, IsEmpty());

    // The corner moves to (1.2, 1.2), which is 0.28 from the ball's centre, so now the shapes
    // really meet.
    world.Get<BoxCollider>("Zone").SetSize({2.4f, 2.4f, 2.0f});
    world.Step();
    world.Object("Zone").SetLocalScale(Vec3::One() * 1.5f);
    world.Step();
    // Scaling by 1.5 changes the shape during the touch and must not cause an exit and a second
    // enter.
    EXPECT_THAT(world.Heard("Zone").triggers, ElementsAre("+Ball"));
    // The corner shrinks back to (0.6, 0.6), which is 1.13 from the ball's centre, and the touch
    // ends.
    world.Object("Zone").SetLocalScale(Vec3::One() * 0.5f);
    world.Step();
    EXPECT_THAT(world.Heard("Zone").triggers, ElementsAre("+Ball", "-Ball"));
}

TEST(Trigger, SwitchingOffSendsNoExitAndSwitchingOnEntersAgain)
{
    // Three ways to take one side out of the touch: its whole object, the collider alone, or the
    // body's detection.
    const std::function<void(PhysicsTestWorld&, bool)> switches[] = {
        [](auto& world, bool on) { world.Object("Zone").SetActive(on); },
        [](auto& world, bool on) { world.Object("Ball").template GetComponent<Collider>()->SetEnabled(on); },
        [](auto& world, bool on) { world.Body("Ball").SetDetectsCollisions(on); },
    };
    for (const auto& set : switches) {
        // With 0 no step sees the pair apart, yet switching back on still has to count as a new
        // enter and not as a stay.
        for (const int stepsOff : {0, 3}) {
            PhysicsTestWorld world(kBallInZone);
            // The recorder is disabled but is still expected to hear everything, as hooks are not
            // held back from a disabled component.
            world.Heard("Ball").SetEnabled(false);
            world.Step();
            set(world, false);
            world.Step(stepsOff);
            set(world, true);
            world.Step();
            EXPECT_THAT(world.Heard("Ball").triggers, ElementsAre("+Zone", "+Zone"));
            EXPECT_EQ(world.Heard("Ball").stays, 0);
        }
    }
}

TEST(Trigger, ABodyThatStoppedDetectingWhileAsleepWakesDetectingNothing)
{
    PhysicsTestWorld world(kBallInZone);
    world.Object("Ball").SetActive(false);
    // Written while the object is inactive; the setting must be kept and applied when the object
    // becomes active again.
    world.Body("Ball").SetDetectsCollisions(false);
    world.Object("Ball").SetActive(true);
    world.Step(2);
    EXPECT_THAT(world.Heard("Ball").triggers, IsEmpty());
    // The ball is inside Zone already, so detection alone, without any movement, has to bring the
    // enter.
    world.Body("Ball").SetDetectsCollisions(true);
    world.Step();
    EXPECT_THAT(world.Heard("Ball").triggers, ElementsAre("+Zone"));
}

TEST(Trigger, AChildColliderKeepsItsOwnLayerAndName)
{
    PhysicsTestWorld world(R"(
- {name: Seed, layer: Item, SphereCollider: {trigger: true}, TouchRecorder: {}}
- name: Creature
  layer: Virus
  at: [-2, 0, 0]
  RigidBody: {gravity: false}
  SphereCollider: {}
  TouchRecorder: {}
  children: [{name: Collector, layer: Sensor, SphereCollider: {trigger: true}, TouchRecorder: {}}]
)");
    // At 2 units a second the creature covers the 2 units to Seed in 50 steps, so it ends on top
    // of it with the touch still going on.
    world.Body("Creature").SetVelocity({2.0f, 0.0f, 0.0f});
    world.Step(50);
    // Unlike switching a collider off, moving it to a layer that no longer meets the other one
    // does send the exit to both sides.
    world.Object("Collector").SetLayer(Layers::Index("NoCollision"));
    world.Step();

    EXPECT_THAT(world.Heard("Seed").triggers, ElementsAre("+Collector", "-Collector"));
    EXPECT_THAT(world.Heard("Collector").triggers, ElementsAre("+Seed", "-Seed"));
    // The creature's own sphere crosses Seed as well, but the pair of layers Virus and Item is not
    // reported. Nor does a touch of the child Collector count as one of its parent.
    EXPECT_THAT(world.Heard("Creature").triggers, IsEmpty());
}

TEST(Trigger, StillWorksForAPairThatIgnoresContacts)
{
    PhysicsTestWorld world(R"(
- {name: Bed, BoxCollider: {}, BoxCollider#2: {trigger: true}}
- {name: Ball, at: [0, 1, 0], RigidBody: {}, SphereCollider: {}, TouchRecorder: {}}
)");
    world.Step(5);
    // Bed has a solid collider and a trigger of the same size. Both are told to ignore the ball,
    // yet the trigger must go on reporting it while the ball falls through.
    for (const auto& part : world.Object("Bed").GetComponents<Collider>())
        part->IgnoreContacts(world.Get<Collider>("Ball"));
    world.Step(50);
    EXPECT_THAT(world.Heard("Ball").contacts, ElementsAre("+Bed", "-Bed"));
    EXPECT_THAT(world.Heard("Ball").triggers, ElementsAre("+Bed", "-Bed"));

    // Called from the other side than before: what is ignored belongs to the pair, so either
    // collider can lift it.
    world.Get<Collider>("Ball").IgnoreContacts(world.Get<Collider>("Bed"), false);
    world.Object("Ball").SetPosition({0.0f, 1.0f, 0.0f});
    world.Step(50);
    EXPECT_NEAR(world.Position("Ball").y, 1.0f, 0.01f);
}

TEST(Trigger, ACollidersKindCountsAsSoonAsItIsSwitchedOrItsFieldWritten)
{
    const std::function<void(Collider&, bool)> ways[] = {
        [](Collider& floor, bool trigger) { floor.SetTrigger(trigger); },
        // As an animation writes a field.
        [](Collider& floor, bool trigger) {
            floor.SetFields(fmt::format("{{trigger: {}}}", trigger));
            // The hook follows the write, as the collider has to act on a value that did not come
            // through SetTrigger.
            floor.OnFieldsChanged();
        },
    };
    for (const auto& turn : ways) {
        PhysicsTestWorld world(R"(
- {name: Floor, BoxCollider: {size: [4, 1, 4]}}
- {name: Ball, at: [0, 1, 0], RigidBody: {}, SphereCollider: {}, TouchRecorder: {}}
)");
        Collider& floor = world.Get<Collider>("Floor");
        const auto rayHits = [] { return Physics::CastRay({-5.0f, 0.0f, 0.0f}, Vec3::Right(), 10.0f).has_value(); };
        world.Step(10);
        EXPECT_NEAR(world.Position("Ball").y, 1.0f, 0.01f);

        turn(floor, true);
        // No step has run yet. The ray passes at y = 0, below the resting ball, so Floor is the
        // only thing it could hit, and a trigger is left out by default.
        EXPECT_FALSE(rayHits());
        world.Step(50);
        // The ball was at rest and must start to fall by itself. Below -1 it is clear of the
        // floor's underside at -0.5, so the exit is due as well.
        EXPECT_LT(world.Position("Ball").y, -1.5f);
        EXPECT_THAT(world.Heard("Ball").triggers, ElementsAre("+Floor", "-Floor"));

        turn(floor, false);
        EXPECT_TRUE(rayHits());
    }
}

TEST(Trigger, WhatAColliderIgnoresOutlastsItsSwitchingOff)
{
    PhysicsTestWorld world(R"(
- {name: Bed, BoxCollider: {}}
- {name: Ball, at: [0, 1, 0], RigidBody: {}, SphereCollider: {}}
)");
    world.Get<Collider>("Bed").IgnoreContacts(world.Get<Collider>("Ball"));
    // Both objects are switched off and then both on again, so the ignored pair has to survive
    // while neither side is active.
    for (const bool on : {false, true}) {
        world.Object("Bed").SetActive(on);
        world.Object("Ball").SetActive(on);
    }
    world.Step(50);
    EXPECT_LT(world.Position("Ball").y, -1.0f);
}

TEST(Trigger, AHookMayDestroyOrHideEitherSide)
{
    PhysicsTestWorld world(kBallInZone);
    // Twin reaches from y = 0.7 to 1.7, so it overlaps Zone but not Ball, and both enters fall due
    // in the same step. Destroying Ball in the first hook must not lose the second.
    world.Add("- {name: Twin, layer: Virus, at: [0, 1.2, 0], RigidBody: {gravity: false}, SphereCollider: {}}");
    world.Object("Zone").AddComponent<Swallower>();
    world.Step(3);
    EXPECT_THAT(Scenes::FindAll<RigidBody>(), IsEmpty());
    EXPECT_THAT(world.Heard("Zone").triggers, ElementsAre("+Ball", "+Twin"));

    // Zone would swallow the next pair, which appears at the same place, so it is hidden first.
    world.Object("Zone").SetActive(false);
    world
        .Add(R"(
- {name: Gift, SphereCollider: {trigger: true}}
- {name: Taker, RigidBody: {gravity: false}, SphereCollider: {}, TouchRecorder: {}}
)")
        ->AddComponent<Shy>();
    world.Step(3);
    // One enter is all that is heard: hiding a side within the hook brings no exit and no repeat
    // in the later steps.
    EXPECT_THAT(world.Heard("Taker").triggers, ElementsAre("+Gift"));
}

TEST(Trigger, AListenerAddedOrRemovedInPlayHearsATouchThatGoesOn)
{
    // The touch has begun before anything on the listening side could hear it; only its stays are left to hear.
    struct Case {
        std::string_view scene;
        std::string_view listener;
    };
    // The first pair touches through a trigger and the second through a solid contact, as Ball
    // rests on Bed. The recorder counts the stays of both kinds together.
    const Case cases[] = {
        {"- {name: Zone, BoxCollider: {size: 2, trigger: true}}\n"
         "- {name: Ball, RigidBody: {gravity: false}, SphereCollider: {}}",
         "Zone"},
        {"- {name: Bed, BoxCollider: {}}\n"
         "- {name: Ball, at: [0, 1, 0], RigidBody: {}, SphereCollider: {}}",
         "Ball"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.scene);
        PhysicsTestWorld world(test.scene);
        world.Step(5);
        SceneObject& object = world.Object(test.listener);
        const Ref<TouchRecorder> first = object.AddComponent<TouchRecorder>();
        world.Step(3);
        // One stay for each step since the recorder was added, although the touch itself is 5
        // steps older.
        EXPECT_EQ(first->stays, 3);
        EXPECT_THAT(first->triggers, IsEmpty());
        EXPECT_THAT(first->contacts, IsEmpty());

        // A disabled listener still hears, and one that goes leaves the others hearing.
        const Ref<TouchRecorder> second = object.AddComponent<TouchRecorder>();
        second->SetEnabled(false);
        DestroyNow(first);
        world.Step(3);
        EXPECT_EQ(second->stays, 3);
    }
}
