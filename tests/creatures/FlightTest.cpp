/*
 * Drives single creatures through the states that take them off their normal walk: falling,
 * landing, jumping, teleporting, being stunned and finishing the game. A test builds a small yard
 * from a scene text, puts a walker in it, triggers a change through its current state or by moving
 * it, and then runs frames until the expected state is reached. State, position and playing
 * animation are checked separately, since each can go wrong while the others look right.
 */
#include "creatures/sensors/FloorDetector.h"
#include "creatures/states/Dying.h"
#include "creatures/states/EnteringTeleport.h"
#include "creatures/states/Falling.h"
#include "creatures/states/GameFinished.h"
#include "creatures/states/Idling.h"
#include "creatures/states/Jumping.h"
#include "creatures/states/Landing.h"
#include "creatures/states/Ouching.h"
#include "creatures/states/Stunned.h"
#include "creatures/states/Walking.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/interpolation/SplinePath.h"

#include "Yard.h"

namespace {

// Ends in a line break so that tests can append further list entries to it. The floor lies at
// height 0 and runs along X, the direction of the walk.
constexpr const char* kLane = "- Walkway: {points: [[-10, 0, 0], [10, 0, 0]]}\n";

bool IsVisible(const ZupletPS4& zuplet)
{
    return zuplet.object().FindDescendant("body")->GetComponent<MeshRenderer>()->enabled();
}

}  // namespace

TEST(Falling, AShortDropIsWalkedOffAndALongOneNeedsGettingUp)
{
    // The limit lies between 3.5 and 5: drops up to 3.5 go on without the Landing state, those
    // from 5 pass through it.
    for (const auto& [depth, isHard] :
         {std::pair{1.5f, false}, {2.0f, false}, {3.5f, false}, {5.0f, true}, {6.0f, true}}) {
        // The doubled braces are literal ones for the scene text, and {0} puts the same negative
        // height into both points after the drop.
        Yard yard(
            fmt::format("- Walkway: {{points: [[-4, 0, 0], [0, 0, 0], drop, [1, {0}, 0], [9, {0}, 0]]}}", -depth));
        const ZupletPS4& zuplet = yard.Walker({-1, 0, 0});
        ASSERT_TRUE(yard.RunUntilIn<Falling>(zuplet));
        ASSERT_TRUE(yard.RunUntil([&] { return !zuplet.states->IsInState<Falling>(); }));
        EXPECT_EQ(zuplet.states->IsInState<Landing>(), isHard) << depth;

        ASSERT_TRUE(yard.RunUntilIn<Walking>(zuplet, 1s)) << depth;
        const float landedAt = zuplet.position().x;
        yard.RunFor(1s);
        // Walking covers 1.5 units a second, so one second after landing the creature is that much
        // further on, and at the depth of the lower floor.
        EXPECT_TRUE(IsNear(zuplet.position(), {landedAt + 1.5f, -depth, 0}, 0.15f)) << depth;
        EXPECT_TRUE(IsPlaying(zuplet, "walk"));
    }
}

TEST(Falling, FromAGreatHeightEndsInAHardLandingOnTopOfTheFloor)
{
    Yard yard(kLane);
    ZupletPS4& zuplet = yard.Walker({});
    // Thirteen drops of the same creature, from 7 up to 19. The higher they start the faster they
    // hit, and the height check catches one that sinks into the floor.
    for (float height = 7; height < 20; ++height) {
        Yard::Drop(zuplet, {0, height, 0});
        ASSERT_TRUE(yard.RunUntilIn<Falling>(zuplet));
        ASSERT_TRUE(yard.RunUntil([&] { return !zuplet.states->IsInState<Falling>(); }));
        EXPECT_TRUE(zuplet.states->IsInState<Landing>()) << height;
        ASSERT_TRUE(yard.RunUntilIn<Walking>(zuplet));
        EXPECT_NEAR(zuplet.position().y, 0, 0.1f) << height;
    }
}

TEST(Falling, ALandingThatTheAnimatorSawNoFallForStillEnds)
{
    Yard yard(kLane);
    const ZupletPS4& zuplet = yard.Walker({});
    // Starts a landing straight from the walk, with no fall before it. If leaving the state
    // depended on the animator having been through a fall, the creature would stay here for good.
    zuplet.states->doLand();
    EXPECT_TRUE(yard.RunUntilIn<Walking>(zuplet, 2s));
}

TEST(Falling, AForcedLossOfTheFloorBecomesAHopAfterAMoment)
{
    Yard yard(kLane);
    ZupletPS4& zuplet = yard.Walker({});
    // The condition has a side effect: it forces the loss of the floor again whenever RunUntil
    // asks. With a floor underfoot this has no result for 0.3 s; 3 units up in the air it turns
    // into a jump.
    const auto hops = [&] {
        zuplet._floorDetector->FloorLostForce();
        return zuplet.states->IsInState<Jumping>();
    };
    EXPECT_FALSE(yard.RunUntil(hops, 0.3s));
    Yard::Drop(zuplet, {0, 3, 0});
    ASSERT_TRUE(yard.RunUntil(hops, 0.3s));
    EXPECT_TRUE(IsNear(zuplet.rigidBody()->velocity(), {2, 5, 0}, 0.01f));
}

TEST(Jumping, LandsOnItsPoint)
{
    for (const Vec3 point : {Vec3{4, 0, 0}, Vec3{-3, 1, 3}, Vec3{2, -2, -3}}) {
        // The lane and the two added walkways put a floor under each target: level with the start,
        // 1 above it and 2 below it.
        Yard yard(std::string(kLane) +
                  "- Walkway: {points: [[-9, 1, 3], [9, 1, 3]], branches: [[[-9, -2, -3], [9, -2, -3]]]}");
        const ZupletPS4& zuplet = yard.Walker({});
        zuplet.currentState().jumpTo(point, 1.2f);
        EXPECT_TRUE(zuplet.states->IsInState<Jumping>());
        const double start = Time::now();
        ASSERT_TRUE(yard.RunUntilIn<Walking>(zuplet));
        // The second argument of jumpTo sets the duration, so the jump takes 1.2 s whether it goes
        // up, down or stays level.
        EXPECT_NEAR(Time::now() - start, 1.2, 0.1);
        EXPECT_TRUE(IsNear(zuplet.position(), point, 0.33f));
    }
}

TEST(Jumping, BouncesBackOffAWallAtHalfSpeed)
{
    Yard yard(std::string(kLane) + "- {at: [3, 2, 0], layer: Obstacle, BoxCollider: {size: [1, 4, 1]}}");
    ZupletPS4& zuplet = yard.Walker({});
    int bounces = 0;
    zuplet.onChangeDirection.Subscribe([&] { ++bounces; });
    zuplet.currentState().jump({4, 6, 0});
    ASSERT_TRUE(yard.RunUntil([&] { return bounces > 0; }));
    // The jump starts with 4 along X and the wall sends it back with half of that. The wall is 1
    // wide around x = 3, so its near side is at 2.5.
    EXPECT_NEAR(zuplet.rigidBody()->velocity().x, -2, 0.01f);
    ASSERT_TRUE(yard.RunUntilIn<Walking>(zuplet));
    yard.RunFor(0.5s);
    EXPECT_EQ(bounces, 1);
    // The path direction has to turn along with the velocity, or the creature would land and walk
    // into the wall again.
    EXPECT_LT(zuplet.pathFinder()->currDir().x, 0);
}

TEST(Falling, OntoAnotherZupletHopsOffAndDazesIt)
{
    Yard yard(kLane);
    ZupletPS4& above = yard.Place({-5, 0, 0});
    ZupletPS4& below = yard.Walker({});
    // Standing still keeps the lower creature under the drop point, which is worked out from its
    // position half a second later.
    below.currentState().idle();
    yard.RunFor(0.5s);
    Yard::Drop(above, below.position() + Vec3{0.2f, 3, 0});

    ASSERT_TRUE(yard.RunUntilIn<Ouching>(below));
    const double hitAt = Time::now();
    EXPECT_TRUE(above.states->IsInState<Jumping>());
    ASSERT_TRUE(yard.RunUntilIn<Walking>(above));
    // The hop carries the upper creature about 1 unit past the lower one, so it comes down on the
    // floor and not on the same head again.
    EXPECT_NEAR(above.position().x, below.position().x + 1, 0.15f);
    EXPECT_TRUE(IsPlaying(below, "Dazed"));

    ASSERT_TRUE(yard.RunUntilIn<Walking>(below));
    // Counted from the moment of the hit, so the 6.2 s cover the whole time dazed, up to the
    // return to walking.
    EXPECT_NEAR(Time::now() - hitAt, 6.2, 0.05);
    yard.RunFor(0.4s);
    EXPECT_TRUE(IsPlaying(below, "walk"));
}

TEST(Teleport, CarriesAZupletThroughWhateverHappensToItMeanwhile)
{
    Yard yard(std::string(kLane) + R"(
- name: Arc
  SplinePath: {_pathPoints: [From, Over, To]}
  children: [{name: From}, {name: Over, at: [4, 3, 0]}, {name: To, at: [8, 0, 0], rotate: -90}])");
    ZupletPS4& zuplet = yard.Walker({});
    // The second time round, an eject left over from the first must not cut the journey short.
    for (const Ref<SplinePath> arc : {Ref<SplinePath>(yard.Get<SplinePath>()), Ref<SplinePath>()}) {
        zuplet.animatorWrapper()->SetTrigger(NameHash("exit_tube"));
        zuplet.OnPowerUpTeleport(yard.Object("To"), arc);
        yard.RunFor(0.6s);
        zuplet.currentState().ouch();
        zuplet.currentState().jump({0, 5, 0});
        zuplet.currentState().stunt(5);
        yard.RunFor(0.8s);
        // At 1.4 s the journey is still under way: the ouch, the jump and the stun have neither
        // ended it nor made the creature visible.
        EXPECT_FALSE(IsVisible(zuplet));
        EXPECT_TRUE(zuplet.states->IsInState<EnteringTeleport>());

        ASSERT_TRUE(yard.RunUntilIn<Walking>(zuplet, 1s));
        EXPECT_TRUE(IsVisible(zuplet));
        EXPECT_TRUE(IsNear(zuplet.position(), {8, 0, 0}, 0.05f));
        yard.RunFor(1s);
        // The target is rotated by -90 degrees, so the creature comes out facing -X and walks from
        // 8 back to 6.5 in one second.
        EXPECT_NEAR(zuplet.position().x, 6.5f, 0.15f);
    }
    yard.RunFor(3s);
    EXPECT_FALSE(Scenes::FindObject("TeleportParticles"));
}

TEST(Stunned, EndsWithItsTimeAndNotWhenItsAnimationIsCutShort)
{
    Yard yard(kLane);
    const ZupletPS4& zuplet = yard.Walker({});
    zuplet.states->stunned->timeStunned = 2;
    zuplet.currentState().stunt(2);
    yard.RunFor(0.5s);
    zuplet.animatorWrapper()->SetTrigger(NameHash("exit_stun"));
    yard.RunFor(1s);
    // Only 1.5 of the 2 seconds have passed. The trigger may cut the animation short, but the
    // state goes by its own time and ends within the next second.
    EXPECT_TRUE(zuplet.states->IsInState<Stunned>());
    EXPECT_TRUE(yard.RunUntilIn<Walking>(zuplet, 1s));
}

TEST(GameFinished, IsLeftOnlyForAnOuchAndComesBackWithTheSameResult)
{
    Yard yard(kLane);
    const ZupletPS4& zuplet = yard.Walker({});
    zuplet.currentState().gameFinished(false);
    // Both this call and the walk below are ignored by the finished state, as the sobbing after 2
    // s shows.
    zuplet.currentState().jumpTo({5, 0, 0}, 1);
    zuplet.currentState().walk();
    yard.RunFor(2s);
    EXPECT_TRUE(IsPlaying(zuplet, "Sob"));

    zuplet.currentState().ouch();
    yard.RunFor(2s);
    EXPECT_TRUE(IsPlaying(zuplet, "Dazed"));
    ASSERT_TRUE(yard.RunUntilIn<GameFinished>(zuplet));
    yard.RunFor(2s);
    // The result of false has to survive the detour through the ouch, or the creature would come
    // back without its sobbing.
    EXPECT_TRUE(IsPlaying(zuplet, "Sob"));
}

TEST(GameFinished, TurnsSideOnToACameraBehindItAndKeepsFacingOneAhead)
{
    // Turned 85 degrees from the walk, towards whichever side the camera is on.
    const float along = std::cos(85 * kDegToRad);
    const float across = std::sin(85 * kDegToRad);
    // Each pair is a camera position and the facing expected for it. The walk goes along +X, so x
    // = -10 is behind: the camera at z = -3 gives a facing of about (0.09, 0, -1). With the camera
    // ahead the creature keeps facing right.
    const std::pair<Vec3, Vec3> cases[] = {
        {{-10, 2, -3}, {along, 0, -across}},
        {{-10, 2, 3}, {along, 0, across}},
        {{10, 2, -3}, Vec3::Right()},
    };
    for (const auto& [camera, facing] : cases) {
        Yard yard(kLane);
        yard.Add(fmt::format("- {{at: [{}, {}, {}], Camera: {{}}}}", camera.x, camera.y, camera.z));
        const ZupletPS4& zuplet = yard.Walker({});
        zuplet.currentState().gameFinished(true);
        yard.RunFor(1s);
        EXPECT_TRUE(IsNear(zuplet.object().forward(), facing, 0.05f)) << ToString(camera);
    }
}

TEST(Stunned, ItsEndGivesNoColliderBackToAZupletThatIsOutOfPlay)
{
    // Both endings break into the stun half a second into its 5. Leaving the stun normally
    // restores the collider, and here that must not happen, as a drowned or finished creature no
    // longer takes part.
    const std::function<void(ZupletPS4&)> endings[] = {
        [](ZupletPS4& zuplet) { zuplet.OnDrawn(5); },
        [](ZupletPS4& zuplet) { zuplet.states->doGameFinished(true); },
    };
    for (const auto& end : endings) {
        Yard yard(kLane);
        ZupletPS4& zuplet = yard.Walker({});
        zuplet.currentState().stunt(5);
        yard.RunFor(0.5s);
        // Fatal if the stun has not begun to show, since the later check that the shivering
        // stopped would then prove nothing.
        ASSERT_TRUE(IsPlaying(zuplet, "Shiver"));
        end(zuplet);
        yard.RunFor(1s);
        EXPECT_FALSE(IsPlaying(zuplet, "Shiver"));
        EXPECT_FALSE(zuplet.GetComponent<Collider>()->enabled());
    }
}
