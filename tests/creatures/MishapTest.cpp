/*
 * Throws random runs of mishaps at one creature and checks that it always finds its way back to
 * normal. Torment applies a run and returns it as text, and ExpectToRecover then waits until the
 * creature passes the test for its kind: walking, or keeping watch for a snot virus. The creature
 * is not reset between rounds, so damage that goes unnoticed in one round can still surface in a
 * later one. The same loop serves a Zuplet and two kinds of virus.
 */
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Walking.h"
#include "creatures/virus/snot/VirusSnot.h"
#include "creatures/virus/snot/VirusSnotZupletDetector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "level/substates/PlayingSubstate.h"
#include "support/game/VirusLane.h"

#include "Yard.h"

namespace {

/// A path at z = 4 on a wide floor, with a wall at either end, so that turns are under way much of the time.
constexpr const char* kPen = R"(
- {Walkway: {points: [[-3, 0, 4], [3, 0, 4]]}}
- {at: [0, -0.51, 4], tag: Walkable, BoxCollider: {size: [8, 1, 5]}, Platform: {_type: Path}}
- {at: [-2.5, 2, 4], layer: Obstacle, BoxCollider: {size: [1, 9, 5]}}
- {at: [2.5, 2, 4], layer: Obstacle, BoxCollider: {size: [1, 9, 5]}}
)";
// Jumps, teleports and lifts all lead here, which brings the creature back between the walls.
// Their inner faces are at x = -2 and x = 2.
constexpr Vec3 kMiddle{0, 0, 4};

// Only the position is set, so the creature keeps its state and has to notice by itself that the
// floor is gone.
void Lift(Character& creature, float height)
{
    creature.object().SetPosition(kMiddle + Vec3::Up() * height);
}

// The action is a plain function pointer, so the lambdas in the table cannot capture anything.
struct Mishap {
    const char* name;
    void (*befall)(Character&);
};

const Mishap kMishaps[] = {
    {"ouch", [](Character& creature) { creature.currentState().ouch(); }},
    {"stun", [](Character& creature) { creature.currentState().stunt(0.5f); }},
    {"hop", [](Character& creature) { creature.currentState().jumpTo(kMiddle, 0.3f); }},
    {"leap", [](Character& creature) { creature.currentState().jumpTo(kMiddle, 1); }},
    {"slip", [](Character& creature) { Lift(creature, 0.3f); }},
    {"plunge", [](Character& creature) { Lift(creature, 5); }},
    {"teleport", [](Character& creature) { creature.currentState().enterTeleport(kMiddle, {}, 0.2f, nullptr); }},
    {"dance",
     [](Character& creature) {
         // The dance is cut off by the walk in the same frame, before any update has seen it.
         creature.currentState().dance();
         creature.currentState().walk();
     }},
    {"laugh", [](Character& creature) { creature.currentState().laugh(0.5f); }},
    {"anger", [](Character& creature) { creature.currentState().angry(); }},
    {"meal", [](Character& creature) { creature.currentState().eat({}, false); }},
};

/// A few mishaps that cut into each other, down to several in one frame. Gives their story.
std::string Torment(TestWorld& world, Character& creature)
{
    std::string story;
    for (int i = 0; i < 4; ++i) {
        const Mishap& mishap = kMishaps[Random::Index(std::size(kMishaps))];
        // The wait comes from either a short or a long range. At 0 frames the next mishap strikes
        // before the world has moved, while a long wait lets one get well under way.
        const int frames = Random::Range(0, 2) == 0 ? Random::Range(0, 3) : Random::Range(3, 60);
        story += fmt::format("{} +{}, ", mishap.name, frames);
        mishap.befall(creature);
        world.RunFrames(frames);
    }
    return story;
}

// Gathers what a mishap may leave switched off or changed: physics, collider, visibility and
// contact with the ground.
bool IsWhole(const Character& creature)
{
    return !creature.rigidBody()->isKinematic() && creature.GetComponent<Collider>()->enabled() &&
           creature.GetComponentInChildren<MeshRenderer>()->enabled() && creature.IsTouchingGround();
}

// Speed is taken in the ground plane, so falling cannot pass for walking. A creature in the middle
// of a turn does not count yet.
bool IsOnItsWay(const Character& creature)
{
    return IsWhole(creature) && creature.states->IsInState<Walking>() && IsPlaying(creature, "walk") &&
           creature.rigidBody()->velocity().xz().length() > 0.7f && !creature.pathFinder()->turning;
}

bool IsOnWatch(const VirusSnot& snot)
{
    return IsWhole(snot) && IsPlaying(snot, "idle") && snot.shootZupletDetector->object().activeSelf() &&
           snot.object().FindDescendant("Reach")->activeSelf();
}

void ExpectToRecover(TestWorld& world, Character& creature)
{
    // A snot virus stays in its place, so waiting for it to walk would never succeed. It is judged
    // by its idle animation and its active detector instead.
    const auto snot = dynamic_cast<VirusSnot*>(&creature);
    for (int round = 0; round < 150; ++round) {
        const std::string story = Torment(world, creature);
        // A failure ends the loop and prints the round, the mishaps with their waits, and the
        // state and place in which the creature got stuck.
        ASSERT_TRUE(world.RunUntil([&] { return snot ? IsOnWatch(*snot) : IsOnItsWay(creature); }, 30s))
            << round << ": " << story << "left it in " << creature.currentState().name() << " at "
            << ToString(creature.position());
    }
}

class TormentedVirus : public testing::TestWithParam<const char*> {};

}  // namespace

TEST(Mishaps, NoRunOfThemLeavesAZupletStuck)
{
    Yard yard(kPen);
    ExpectToRecover(yard, yard.Walker(kMiddle));
}

INSTANTIATE_TEST_SUITE_P(Mishaps, TormentedVirus, testing::Values("licker", "snot"));

TEST_P(TormentedVirus, NeverEndsUpStuck)
{
    // The pen is passed as an argument because its own braces would be read as format fields.
    VirusLane lane(fmt::format("{}- {{use: viruses/{}, at: [0, 0, 4], rotate: 90}}", kPen, GetParam()));
    // The Zuplet is held still, the timer switched off and spawning frozen, so that neither
    // visitors nor the end of the level interfere during the 150 rounds.
    lane.FirstWalker().pathFinder()->_traslationSpeed = 0;
    lane.Object("LevelTimer").SetActive(false);
    lane.Get<PlayingSubstate>().bFreezeSpawn = true;
    ExpectToRecover(lane, lane.virus());
}
