/*
 * Runs bodies through fixed physics steps and compares where they end, how fast they go and which
 * touches they heard with values worked out by hand. A test builds a PhysicsTestWorld from YAML,
 * writes velocities, forces or poses between steps, and reads the outcome from the body, the scene
 * object or the TouchRecorder beside it. The worked numbers rest on a step of 0.02 seconds.
 * World.Step runs whole physics steps, while RunFrame passes a stretch of time that may be too
 * short for one.
 */
#include "PhysicsTestWorld.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FrictionMaterial.h"

#include <fmt/core.h>

using testing::ElementsAre;

namespace {

constexpr float kStep = Time::kPhysicsStep;
// The top of the floor is at y = 0. The line break at the end lets another list item be appended
// directly.
constexpr std::string_view kFloor = "- {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}\n";
// The capsule is centred half its height above the origin, so a walker that stands on the floor
// has a position of y = 0.
constexpr std::string_view kWalker = R"(
- name: Walker
  layer: Zuplet
  RigidBody: {freeze: Rotation}
  CapsuleCollider: {radius: 0.3, height: 1, center: [0, 0.5, 0]}
  TouchRecorder: {}
)";

// Joins two string views, or a view and a literal, into an owned string, so that the constexpr
// scene parts can be put together.
std::string operator+(std::string_view a, std::string_view b)
{
    return std::string(a).append(b);
}

}  // namespace

TEST(RigidBody, ACapsuleWalksOverTilesUntilAWallStopsIt)
{
    // Wall's near face is at 7.5, so a capsule of radius 0.3 has to stop at 7.2.
    std::string scene = kWalker + "- {name: Wall, layer: Obstacle, at: [8, 0.5, 0], BoxCollider: {}}\n";
    for (int x = 0; x <= 8; ++x)
        scene += fmt::format("- {{name: Tile, at: [{}, -0.5, 0], BoxCollider: {{}}}}\n", x);
    PhysicsTestWorld world(scene);

    for (int step = 1; step <= 350; ++step) {
        // Friction eats into the speed during each step, so the walking speed is written anew
        // before each one.
        world.Body("Walker").SetVelocity({1.5f, 0.0f, 0.0f});
        world.Step();
        // Checked at every step, because a capsule that caught on a seam between two tiles might
        // hop and be down again by the end.
        ASSERT_NEAR(world.Position("Walker").y, 0.0f, 0.003f) << "step " << step;
        if (step == 200) {
            // Friction takes 0.6 * g * dt off each step's speed, and the seams take nothing.
            EXPECT_NEAR(world.Position("Walker").x, 4.0f * (1.5f - 0.6f * 9.81f * kStep), 0.05f);
        }
    }
    EXPECT_TRUE(IsNear(world.Position("Walker"), {7.2f, 0.0f, 0.0f}, 0.01f));
    // Pressing on against the wall for the remaining steps must count as one lasting touch and not
    // as a row of new ones.
    EXPECT_THAT(world.Heard("Walker").contacts, testing::Contains("+Wall").Times(1));
    EXPECT_TRUE(IsNear(world.Heard("Walker").normal, {-1.0f, 0.0f, 0.0f}, 0.01f));
}

TEST(RigidBody, AKinematicSpellCausesNoExitOrEnter)
{
    PhysicsTestWorld world(kFloor + kWalker + "- {name: Zone, layer: Volume, BoxCollider: {size: 8, trigger: true}}");
    RigidBody& walker = world.Body("Walker");
    world.Step(5);

    walker.SetVelocity({3.0f, 0.0f, 0.0f});
    walker.SetKinematic(true);
    // Neither the speed from before the switch nor anything written or pushed during the kinematic
    // spell may be kept: the position checked after the last 20 steps would show any of it as
    // drift.
    walker.SetVelocity({3.0f, 0.0f, 0.0f});
    walker.AddForce({900.0f, 0.0f, 0.0f});
    EXPECT_EQ(walker.velocity(), Vec3());
    for (int step = 1; step <= 10; ++step) {
        // The walk ends at x = 2, well within Zone, which reaches from -4 to 4. So it leaves
        // neither Zone nor Floor, and no exit is due.
        walker.object().SetPosition({0.2f * step, 0.0f, 0.0f});
        world.Step();
    }
    walker.SetKinematic(false);
    world.Step(20);

    EXPECT_TRUE(IsNear(walker.position(), {2.0f, 0.0f, 0.0f}, 0.003f));
    EXPECT_THAT(world.Heard("Walker").contacts, ElementsAre("+Floor"));
    EXPECT_THAT(world.Heard("Walker").triggers, ElementsAre("+Zone"));
}

TEST(RigidBody, PlacingAKinematicFloorFlingsNobody)
{
    PhysicsTestWorld world(
        kWalker + "- {name: Lift, at: [0, -0.5, 0], RigidBody: {kinematic: true}, BoxCollider: {size: [9, 1, 9]}}");
    world.Step(5);
    // One write moves the lift 2 sideways and 0.1 up. Taken as motion over a single step that
    // would be 100 units a second, which must not pass to the walker.
    world.Object("Lift").SetPosition({2.0f, -0.4f, 0.0f});
    for (int step = 0; step < 20; ++step) {
        world.Step();
        ASSERT_LT(world.Body("Walker").velocity().length(), 0.25f);
    }
    // The walker is lifted out of the floor by 0.1 and not carried along sideways.
    EXPECT_TRUE(IsNear(world.Position("Walker"), {0.0f, 0.1f, 0.0f}, 0.005f));
}

TEST(RigidBody, ALaunchedBodyLandsWhereTheFixedStepArcSays)
{
    PhysicsTestWorld world(kFloor + kWalker);
    world.Step(5);
    const Vec3 launch{2.0f, 6.0f, -1.0f};
    world.Body("Walker").AddImpulse(launch);

    // The speed changes before the position in each step, so after n steps gravity has counted 1 +
    // 2 + ... + n times, which gives n * (n + 1) / 2 instead of the n * n / 2 of a smooth curve.
    const auto arc = [&](float n) {
        return launch * (n * kStep) + Physics::kGravity * (kStep * kStep * n * (n + 1) / 2);
    };
    // Solves arc(n).y = 0 for n above zero: 12 / (9.81 * 0.02) - 1 is about 60.2, so the loop
    // checks 60 steps in the air.
    const float stepsInTheAir = 2.0f * launch.y / (9.81f * kStep) - 1.0f;
    for (int n = 1; n < stepsInTheAir; ++n) {
        world.Step();
        ASSERT_TRUE(IsNear(world.Position("Walker"), arc(n), 0.002f)) << "step " << n;
    }
    world.Step(5);
    // The walker must also stop where it lands: sliding on at over 2 units a second through the
    // extra steps would take it beyond the tolerance.
    EXPECT_TRUE(IsNear(world.Position("Walker"), arc(stepsInTheAir), 0.05f));
    EXPECT_THAT(world.Heard("Walker").contacts, ElementsAre("+Floor", "-Floor", "+Floor"));
    EXPECT_NEAR(world.Body("Walker").velocity().y, 0.0f, 0.01f);
}

TEST(RigidBody, ForcesGatherActForOneStepAndMeetDrag)
{
    PhysicsTestWorld world("- {name: Ball, RigidBody: {mass: 2, gravity: false}, SphereCollider: {}}");
    RigidBody& ball = world.Body("Ball");
    ball.AddForce({100.0f, 0.0f, 0.0f});
    // A frame of 0.001 seconds is too short for a physics step, so the first force has to wait and
    // add to the second.
    world.RunFrame(0.001);
    ball.AddForce({100.0f, 0.0f, 0.0f});
    world.Step(3);
    // Both forces act in the first of the three steps only: 200 / 2 * 0.02 = 2. Acting in all
    // three they would give 6.
    EXPECT_TRUE(IsNear(ball.velocity(), {2.0f, 0.0f, 0.0f}));

    ball.SetDrag(10.0f);
    world.Step();
    // Drag takes the share drag * step of the speed: 10 * 0.02 = 0.2, so 2 becomes 1.6. With 500
    // the share would be 10, and the speed has to end at zero instead of turning round.
    EXPECT_TRUE(IsNear(ball.velocity(), {1.6f, 0.0f, 0.0f}));
    ball.SetDrag(500.0f);
    world.Step();
    EXPECT_EQ(ball.velocity(), Vec3());
}

TEST(RigidBody, FreezesMaskWrittenVelocityAndHoldAgainstALoad)
{
    PhysicsTestWorld world(kWalker + R"(
- {name: Raft, layer: TrapFloor, at: [0, -0.5, 0], BoxCollider: {size: [9, 1, 9]}, RigidBody: {freeze: [PositionY, PositionZ, Rotation]}}
)");
    RigidBody& raft = world.Body("Raft");
    raft.SetVelocity({1.0f, 2.0f, 3.0f});
    raft.SetAngularVelocity({1.0f, 1.0f, 1.0f});
    // The frozen axes are masked as the velocity is written, before any step has run.
    EXPECT_EQ(raft.velocity(), (Vec3{1.0f, 0.0f, 0.0f}));
    world.Step(100);

    EXPECT_GT(raft.position().x, 0.5f);
    // Compared exactly: under its own weight and the walker's, the raft must not give way even
    // slightly on a frozen axis.
    EXPECT_EQ(raft.position().WithX(0.0f), (Vec3{0.0f, -0.5f, 0.0f}));
    EXPECT_EQ(raft.rotation(), Quat());
    EXPECT_NEAR(world.Position("Walker").y, 0.0f, 0.003f);
}

TEST(RigidBody, TurnsAboutItsCentreOfMassNoFasterThanItsCap)
{
    PhysicsTestWorld world(R"(
- name: Arm
  RigidBody: {gravity: false, angularDrag: 0, maxAngularSpeed: 1.570796, centerOfMass: [0, 0, -2], freeze: Position}
  children: [{name: Hand, at: [0, 0, 1], BoxCollider: {}}]
)");
    world.Body("Arm").SetAngularVelocity({0.0f, 50.0f, 0.0f});
    world.Step(50);

    // The asked 50 radians a second are cut to the cap of a quarter turn a second, and 50 steps
    // make one second, so forward goes from +z to +x.
    EXPECT_TRUE(IsNear(world.Object("Arm").forward(), Vec3::Right()));
    // Freezing the position holds the centre of mass, not the origin. Hand starts 3 in front of
    // that centre at (0, 0, -2), so a quarter turn takes it to (3, 0, -2).
    EXPECT_TRUE(IsNear(world.Position("Hand"), {3.0f, 0.0f, -2.0f}, 0.002f));
}

TEST(RigidBody, OnlyAContinuousBodyIsStoppedByAThinWall)
{
    for (const bool continuous : {false, true}) {
        PhysicsTestWorld world(R"(
- {name: Shot, RigidBody: {gravity: false}, SphereCollider: {radius: 0.1}}
- {name: Pane, at: [5, 0, 0], BoxCollider: {size: [0.1, 4, 4]}}
)");
        world.Body("Shot").SetContinuous(continuous);
        world.Body("Shot").SetVelocity({100.0f, 0.0f, 0.0f});
        world.Step(10);
        // The shot covers 2 units a step, so without continuous detection it goes from x = 4 to x
        // = 6 over a pane at 4.95 to 5.05. With it, the shot stops one radius before the pane, at
        // 4.85.
        EXPECT_NEAR(world.Position("Shot").x, continuous ? 4.85f : 20.0f, 0.02f);
    }
}

TEST(RigidBody, SlidesOnceItsMaterialIsSwappedForASlipperyOne)
{
    PhysicsTestWorld world(kFloor + kWalker);
    world.Body("Walker").SetVelocity({2.0f, 0.0f, 0.0f});
    world.Step(30);
    // Friction takes about 0.118 off the speed in each step, so 2 is used up after 17 of the 30
    // steps.
    EXPECT_NEAR(world.Body("Walker").velocity().x, 0.0f, 0.001f);

    auto ice = std::make_shared<FrictionMaterial>();
    ice->friction = 0.0f;
    world.Get<Collider>("Walker").SetMaterial(ice);
    world.Body("Walker").SetVelocity({2.0f, 0.0f, 0.0f});
    world.Step(30);
    // The floor keeps its own material, so one side with no friction must be enough to make the
    // pair slide; an average of the two would still slow the walker.
    EXPECT_NEAR(world.Body("Walker").velocity().x, 2.0f, 0.01f);
}

TEST(RigidBody, KeepsItsOwnCourseInsideAMovingBodyAndAcrossReparenting)
{
    PhysicsTestWorld world(R"(
- {name: Inner, RigidBody: {gravity: false}}
- {name: Outer, RigidBody: {gravity: false}}
)");
    world.Body("Outer").SetVelocity(Vec3::Up());
    world.Body("Inner").SetVelocity(Vec3::Right());
    world.Step(25);
    world.Object("Inner").SetParent(world.Object("Outer"));
    world.Step(25);
    // Inner is at x = 0.5 when it gets its parent and covers another 0.5 on its own. Outer's climb
    // after that must not lift it.
    EXPECT_TRUE(IsNear(world.Position("Inner"), Vec3::Right()));
}

TEST(RigidBody, IsDrawnBetweenItsLastTwoSteps)
{
    PhysicsTestWorld world("- {name: Ball, RigidBody: {gravity: false}}");
    world.Body("Ball").SetVelocity({50.0f, 0.0f, 0.0f});
    world.Step(2);
    world.RunFrame(0.005);

    const std::vector<BlendedPose> poses = Physics::BlendedPoses();
    ASSERT_EQ(poses.size(), 1u);
    // Each step covers 1 unit, so the last two ended at 1 and 2. A frame of 0.005 is a quarter of
    // a step and gives 1.25, while the object's own position stays at 2.
    EXPECT_NEAR(poses[0].position.x, 1.25f, 0.001f);
    EXPECT_NEAR(world.Position("Ball").x, 2.0f, 0.001f);
}

TEST(RigidBody, IsDrawnWhereverTheGameHasPutItOrItsHolderSinceTheLastAsking)
{
    PhysicsTestWorld world(R"(
- {name: Ball, RigidBody: {gravity: false}}
- {name: Holder, children: [{name: Held, at: [0, 0, 3], RigidBody: {gravity: false}}]}
)");
    world.Body("Ball").SetVelocity({50.0f, 0.0f, 0.0f});
    world.Step(2);
    world.RunFrame(0.005);
    // Gives no value when the object is missing from the blended poses, which is how the test sees
    // whether a body is blended at all.
    const auto drawn = [](const SceneObject& object) {
        for (const BlendedPose& pose : Physics::BlendedPoses())
            if (pose.object == &object)
                return std::optional(pose.position);
        return std::optional<Vec3>();
    };
    ASSERT_TRUE(drawn(world.Object("Ball")));
    EXPECT_NEAR(drawn(world.Object("Ball"))->x, 1.25f, 0.001f);

    world.Object("Ball").SetPosition({10.0f, 0.0f, 0.0f});
    // Placing the ball moves the whole blend with it: the jump from 2 to 10 adds 8 to 1.25.
    // Blending towards the new place would draw it somewhere along the way.
    EXPECT_NEAR(drawn(world.Object("Ball"))->x, 9.25f, 0.001f);
    world.Object("Holder").SetPosition({0.0f, 5.0f, 0.0f});
    EXPECT_TRUE(IsNear(*drawn(world.Object("Held")), {0.0f, 5.0f, 3.0f}));
    world.Body("Ball").SetKinematic(true);
    // A kinematic body has no blended pose, and one made dynamic again gets it back without a step
    // in between.
    EXPECT_FALSE(drawn(world.Object("Ball")));
    // As an animation writes the field.
    world.Body("Ball").SetFields("{kinematic: false}");
    world.Body("Ball").OnFieldsChanged();
    EXPECT_TRUE(drawn(world.Object("Ball")));
}

TEST(RigidBody, TwoRunsWithOneSeedEndBitIdentical)
{
    const auto tumble = [](std::uint64_t seed) {
        std::string scene(kFloor);
        for (int i = 0; i < 24; ++i) {
            scene += fmt::format("- {{at: [0, {}, 0], RigidBody: {{}}, {}Collider: {{}}, TouchRecorder: {{}}}}\n",
                                 1 + i * 2.1f, std::array{"Box", "Sphere", "Capsule"}[i % 3]);
        }
        PhysicsTestWorld world(scene, seed);
        // The braces fix the order of the two random draws, x before z; as plain function
        // arguments they could be drawn in either order.
        for (const auto& body : Scenes::FindAll<RigidBody>())
            body->SetVelocity({Random::Range(-0.3f, 0.3f), 0.0f, Random::Range(-0.3f, 0.3f)});
        world.Step(250);

        std::vector<std::tuple<Vec3, Quat, int>> outcome;
        // The count of stays is compared too, so the touches reported have to repeat as well as
        // the poses.
        for (const auto& body : Scenes::FindAll<RigidBody>())
            outcome.emplace_back(body->position(), body->rotation(), body->GetComponent<TouchRecorder>()->stays);
        return outcome;
    };
    const auto first = tumble(7);
    // The run with another seed shows that the seed matters, and it stands between the two equal
    // runs so that state left behind by a world would show up in the second.
    EXPECT_NE(tumble(8), first);
    EXPECT_EQ(tumble(7), first);
}
