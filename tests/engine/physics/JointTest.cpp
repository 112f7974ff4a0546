/*
 * Lets hinge, spring and fixed joints run for a number of physics steps and checks where the
 * bodies end up. Objects come from YAML, forces or changes are applied between steps, and the
 * expected positions follow from the limits or from the formulas for springs. A step is about 0.02
 * seconds, so 100 steps are two seconds.
 */
#include "PhysicsTestWorld.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/SpringJoint.h"

TEST(HingeJoint, SwingsBetweenItsLimitsAndOutlastsAKinematicSpell)
{
    PhysicsTestWorld world(R"(
- name: Bridge
  at: [3, 2, 1]
  rotate: 90
  children:
    - name: Plank
      RigidBody: {}
      BoxCollider: {size: [1, 0.1, 2], center: [0, 0, 1]}
      HingeJoint: {minAngle: 0, maxAngle: 60}
)");
    RigidBody& plank = world.Body("Plank");
    // Euler angles read from 0 to 360, so the difference from 0 turns a slight swing past the
    // limit, such as 359, into -1.
    const auto pitch = [&] { return DeltaAngle(0.0f, plank.object().localEulerAngles().x); };
    world.Step(100);
    EXPECT_NEAR(pitch(), 60.0f, 1.0f);

    for (int step = 0; step < 100; ++step) {
        // Gravity pulls the plank towards 60 degrees, so the torque works the other way to lift it
        // back to 0. It is added anew before each step.
        plank.AddTorque(plank.object().right() * -20.0f);
        world.Step();
    }
    EXPECT_NEAR(pitch(), 0.0f, 1.0f);

    // While kinematic, the plank must not sink under gravity. Once it is released, the hinge has
    // to hold and limit it as before.
    plank.SetKinematic(true);
    world.Step(50);
    EXPECT_NEAR(pitch(), 0.0f, 1.0f);
    plank.SetKinematic(false);
    world.Step(100);
    EXPECT_NEAR(pitch(), 60.0f, 1.0f);
    EXPECT_TRUE(IsNear(plank.position(), {3.0f, 2.0f, 1.0f}, 0.01f));
}

TEST(HingeJoint, StopsDeadAtALimit)
{
    PhysicsTestWorld world(
        "- {name: Flap, RigidBody: {gravity: false}, BoxCollider: {}, HingeJoint: {minAngle: -45, maxAngle: 45}}");
    world.Body("Flap").SetAngularVelocity({-6.0f, 0.0f, 0.0f});
    world.Step(100);
    // The flap turned to -45 degrees, which reads as 360 - 45 = 315.
    EXPECT_NEAR(world.Object("Flap").eulerAngles().x, 315.0f, 0.1f);

    // As an animation writes the limits in play.
    world.Get<HingeJoint>().SetFields("{minAngle: -90, maxAngle: 90}");
    // The hinge is told of the new fields before the body is set moving, so that the wider limits
    // apply to this swing.
    world.Get<HingeJoint>().OnFieldsChanged();
    world.Body("Flap").SetAngularVelocity({-6.0f, 0.0f, 0.0f});
    world.Step(100);
    EXPECT_NEAR(world.Object("Flap").eulerAngles().x, 270.0f, 0.1f);
}

TEST(HingeJoint, HoldsTheBodyThatItsObjectHasNowAndNotTheOneBefore)
{
    PhysicsTestWorld world(R"(
- {name: Plank, RigidBody: {}, BoxCollider: {size: [1, 0.1, 2], center: [0, 0, 1]}, HingeJoint: {}}
- {name: Loose, active: false, at: [5, 0, 0], RigidBody: {gravity: false}}
)");
    world.Step(50);
    EXPECT_TRUE(IsNear(world.Position("Plank"), Vec3(), 0.01f));

    // The loose body comes in where the plank's first body was, and the plank has a new one.
    DestroyNow(Ref<Component>(world.Body("Plank")));
    world.Object("Loose").SetActive(true);
    world.Object("Plank").AddComponent<RigidBody>();
    world.Step(50);
    EXPECT_TRUE(IsNear(world.Position("Plank"), Vec3(), 0.01f));
    EXPECT_TRUE(IsNear(world.Position("Loose"), {5.0f, 0.0f, 0.0f}));
}

TEST(SpringJoint, SettlesWhereItsPullBalancesTheWeightHoweverStiff)
{
    // The weight stretches the spring by mass * 9.81 / spring: 0.39 for a spring of 50, and next
    // to nothing for 1e6. The stiff one shows that the simulation stays stable.
    for (const float spring : {50.0f, 1e6f}) {
        PhysicsTestWorld world("- {name: Pad, at: [1, 5, 0], RigidBody: {mass: 2}, SpringJoint: {damper: 10}}");
        world.Get<SpringJoint>().SetSpring(spring);
        world.Step(250);
        EXPECT_TRUE(IsNear(world.Position("Pad"), {1.0f, 5.0f - 2.0f * 9.81f / spring, 0.0f}));
    }
}

TEST(SpringJoint, DragsTheConnectedBodyAfterAKinematicOneWithoutOvershooting)
{
    PhysicsTestWorld world(R"(
- {name: Lead, RigidBody: {kinematic: true}, SpringJoint: {connectedBody: Camera, spring: 16, damper: 8}}
- {name: Camera, at: [0, 1, 0], RigidBody: {gravity: false}}
)");
    world.Step();
    world.Object("Lead").SetPosition({4.0f, 0.0f, 0.0f});
    world.Step(25);
    // With a mass of 1, a damper of 8 is exactly critical for a spring of 16, as 2 * sqrt(16) = 8.
    // After 25 steps, or 0.5 seconds, the rate of 4 gives an exponent of 2, and 4 * (1 - 3 *
    // exp(-2)) is about 2.38.
    EXPECT_NEAR(world.Position("Camera").x, 4.0f * (1.0f - 3.0f * std::exp(-2.0f)), 0.1f);
    world.Step(150);
    // The camera keeps the height of 1 that it had above the lead at the start.
    EXPECT_TRUE(IsNear(world.Position("Camera"), {4.0f, 1.0f, 0.0f}));
}

TEST(FixedJoint, HoldsABodyInsideAnotherUntilItIsDestroyed)
{
    PhysicsTestWorld world(R"(
- {name: Post, RigidBody: {kinematic: true}, BoxCollider: {}}
- {name: Sign, at: [0.8, 0, 0], RigidBody: {}, BoxCollider: {}, FixedJoint: {connectedBody: Post}}
)");
    world.Step(50);
    // The two boxes overlap, so their contact would push the sign out if the joint did not hold
    // it.
    EXPECT_TRUE(IsNear(world.Position("Sign"), {0.8f, 0.0f, 0.0f}, 0.005f));
    Destroy(Ref<Component>(world.Get<FixedJoint>()));
    world.Step(100);
    EXPECT_LT(world.Position("Sign").y, -3.0f);
}
