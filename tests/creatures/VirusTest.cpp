/*
 * Checks how the four kinds of virus behave in a playable level, where Zuplets come along the lane
 * from negative x. Each test describes its scene as text for a VirusLane, waits with RunUntil for
 * a state or a position, and then lets the world run on to catch anything that happens twice or
 * too late. Outcomes are read from the lane's counts of rescued and dead Zuplets and from the
 * shared GameSession. Tests that hold for all kinds are parameterised by the name of the virus,
 * which is also the name of its template.
 */
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Dying.h"
#include "creatures/states/EnteringTeleport.h"
#include "creatures/states/Falling.h"
#include "creatures/states/Idling.h"
#include "creatures/states/Laughing.h"
#include "creatures/states/Stunned.h"
#include "creatures/states/Walking.h"
#include "creatures/virus/snot/Alert.h"
#include "creatures/virus/snot/Shooting.h"
#include "creatures/virus/snot/VirusSnot.h"
#include "creatures/virus/states/Angry.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/time/Timer.h"
#include "level/substates/PlayingSubstate.h"
#include "level/virus_events/VirusEventLauncher.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "support/game/VirusLane.h"
#include "traps/rotators/TrapGyroHorizontal.h"

namespace {

/// Facing the Zuplets that come along the lane.
std::string Facing(std::string_view kind, float x = 1)
{
    return fmt::format("- {{use: viruses/{}, at: [{}, 0, 0], rotate: -90}}\n", kind, x);
}

// Stands between a virus at x = 1 and the Zuplets that approach from negative x.
const std::string kWall = "- {name: Wall, at: [-1, 0.5, 0], layer: Obstacle, BoxCollider: {size: [0.2, 1, 1]}, "
                          "RigidBody: {kinematic: true}}\n";

// Waits until the virus has been switched off, then two seconds more, so that a second score for
// the same death would show up in the count.
void ExpectOneVirusScored(VirusLane& lane)
{
    ASSERT_TRUE(lane.RunUntil([&] { return !lane.virus().object().activeSelf(); }));
    lane.RunFor(2s);
    EXPECT_EQ(GameSession::instance->numKilledViruses, 1);
    EXPECT_EQ(GameSession::instance->score.killedViruses, GameProgression::instance->scoreConfig.pointsPerKilledVirus);
}

/// Lets the stomper fall onto the first Zuplet.
void DropOnWalker(VirusLane& lane)
{
    // The walker keeps moving during the fall, so the stomper is placed half a unit ahead of it
    // and two units up.
    ZupletPS4& walker = lane.FirstWalker();
    ASSERT_TRUE(lane.RunUntil([&] { return walker.position().x > -2; }));
    lane.virus().object().SetPosition(walker.position() + Vec3{0.5f, 2, 0});
}

class EveryVirus : public testing::TestWithParam<const char*> {};
class EatingVirus : public testing::TestWithParam<const char*> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, EveryVirus, testing::Values("licker", "fly", "snot", "stomper"));
INSTANTIATE_TEST_SUITE_P(, EatingVirus, testing::Values("licker", "fly"));

// Follows one meal from start to finish: the virus eats, laughs, and walks on in the same
// direction.
TEST_P(EatingVirus, EatsTheZupletThatItMeetsOnceThenLaughsAndGoesOn)
{
    VirusLane lane(Facing(GetParam(), 4));
    ASSERT_TRUE(lane.RunUntil(lane.VirusIs<Eating>()));
    // It started at x = 4, so a place below 2 shows that it walked instead of waiting.
    EXPECT_LT(lane.virus().position().x, 2) << "it should have come to meet the Zuplet";
    EXPECT_TRUE(lane.FirstWalker().states->IsInState<Dying>());
    lane.RunFor(0.2s);
    lane.Photograph(fmt::format("virus_{}_eats", GetParam()));

    ASSERT_TRUE(lane.RunUntil(lane.VirusIs<Laughing>(), 1s));
    ASSERT_TRUE(lane.RunUntil(lane.VirusIs<Walking>(), 2s));
    const float x = lane.virus().position().x;
    lane.RunFor(1s);
    // It has to cover more than 0.7 in the second, which tells walking from standing in the
    // walking state.
    EXPECT_LT(lane.virus().position().x, x - 0.7f);
    EXPECT_EQ(lane.Dead(), 1);
}

TEST(Stomper, KillsTheZupletThatItLandsOn)
{
    // At x = 8 the stomper is far from the Zuplets until it is moved above one.
    VirusLane lane(Facing("stomper", 8));
    DropOnWalker(lane);
    ASSERT_TRUE(lane.RunUntil([&] { return lane.FirstWalker().states->IsInState<Dying>(); }, 1s));
    lane.Photograph("virus_stomper_lands");
    // The extra seconds would reveal a second kill or a stomper that never gets back to walking.
    lane.RunFor(5s);
    EXPECT_EQ(lane.Dead(), 1);
    EXPECT_TRUE(lane.VirusIs<Walking>()());
}

TEST(Stomper, KeepsToItsCrossingWhileZupletsPass)
{
    VirusLane lane("- {use: viruses/stomper_crossing, at: [2, 0, 0]}", {.spawnTime = 4.3f});
    int crossings = 0;
    float side = 1;
    // This condition also counts, so it has side effects each time it is evaluated. With side at
    // 1, a z of -1.2 counts as a crossing and flips the sign, and the next one needs a z above 1.
    // Swaying around the middle is therefore not counted.
    const auto isDecided = [&] {
        const Vec3 place = lane.virus().position();
        if (place.z * side < -1) {
            side = -side;
            ++crossings;
        }
        // Stops when all four Zuplets have met their fate, or at once when the stomper strays from
        // its line at x = 2 or falls. In the latter cases the count below fails and prints where
        // it was.
        return lane.Rescued() + lane.Dead() == 4 || std::abs(place.x - 2) > 0.5f || place.y < -0.5f;
    };
    ASSERT_TRUE(lane.RunUntil(isDecided, 40s));
    EXPECT_EQ(lane.Rescued() + lane.Dead(), 4) << ToString(lane.virus().position());
    EXPECT_GE(crossings, 4);
    EXPECT_GE(lane.Dead(), 1);
    lane.Photograph("virus_stomper_crossing");
}

// The hammer lies at x = -4 and the drop happens once the walker is past -2, so the walker already
// carries it when the stomper comes down.
TEST(Stomper, DiesOnceWhenItLandsOnAHammer)
{
    VirusLane lane(Facing("stomper", 8) + "- {use: items/hammer, at: [-4, 0, 0]}");
    DropOnWalker(lane);
    ExpectOneVirusScored(lane);
    EXPECT_EQ(lane.Dead(), 0);
}

// Both viruses face the same gap from x = 1 to x = 5 on parallel paths. The licker's fall provides
// the single scored death, while the fly has to reach the other side.
TEST(FlyVirus, CrossesTheGapThatALickerFallsInto)
{
    VirusLane lane(R"(
- {Walkway: {points: [[0, 0, 3], [1, 0, 3], gap, [5, 0, 3], [6, 0, 3]]}}
- {Walkway: {points: [[0, 0, 5], [1, 0, 5], gap, [5, 0, 5], [6, 0, 5]]}}
- {use: traps/jump_block, at: [1, 0, 3]}
- {use: viruses/licker, at: [0, 0, 5], rotate: 90}
- {use: viruses/fly, at: [0, 0, 3], rotate: 90})");
    const SceneObject& fly = lane.Object("Fly");
    ASSERT_TRUE(lane.RunUntil([&] { return fly.position().x > 5.5f; }, 8s));
    // The fly must still be at the height of the path after crossing, not merely have got far
    // enough while falling.
    EXPECT_NEAR(fly.position().y, 0, 0.1f);
    ExpectOneVirusScored(lane);
    EXPECT_TRUE(lane.RunUntil([&] { return fly.position().x < 1; }, 8s)) << "it should turn at the end of its path";
}

// The virus has to notice the Zuplet first, then shoot, and kill it without leaving its place.
TEST(SnotVirus, WatchesAZupletThenShootsItFromAfar)
{
    VirusLane lane(Facing("snot", 3));
    VirusSnot& snot = lane.Get<VirusSnot>();
    ASSERT_TRUE(lane.RunUntil(lane.VirusIs<Alert>()));
    ASSERT_TRUE(lane.RunUntil([&] { return !snot.snotsLaunched.empty(); }, 3s));
    lane.RunFor(0.2s);
    lane.Photograph("virus_snot_shoots");

    const ZupletPS4& walker = lane.FirstWalker();
    ASSERT_TRUE(lane.RunUntil([&] { return walker.states->IsInState<Dying>(); }, 0.5s));
    // The virus stands at x = 3, so the Zuplet died at least two units away, by the shot and not
    // by touch.
    EXPECT_LT(walker.position().x, 1);
    lane.RunFor(4s);
    EXPECT_EQ(lane.Dead(), 1);
    EXPECT_EQ(lane.CountLogged("Impacted and kill"), 1);
    // A shot that has hit must leave the list, and the virus has to return to idling where it
    // stood.
    EXPECT_TRUE(snot.snotsLaunched.empty());
    EXPECT_TRUE(lane.VirusIs<Idling>()());
    EXPECT_TRUE(IsNear(snot.position(), {3, 0, 0}, 0.05f));
}

TEST(SnotVirus, AWallBlocksItsSightAndBurstsItsShot)
{
    VirusLane lane(Facing("snot") + kWall);
    VirusSnot& snot = lane.Get<VirusSnot>();
    // Waits until a Zuplet is close to the virus, so that the wall is the only reason left for not
    // noticing it.
    ASSERT_TRUE(lane.RunUntil(lane.ZupletNear("Snot", 3.4f)));
    EXPECT_FALSE(lane.RunUntil([&] { return !lane.VirusIs<Idling>()(); }, 0.5s));

    // The shot is ordered directly, since the blocked sight would keep the virus from taking it.
    snot.Shoot();
    lane.RunFor(0.35s);
    EXPECT_EQ(lane.CountLogged("Impacted against Wall"), 1);
    EXPECT_TRUE(snot.snotsLaunched.empty());
    // The time that follows would show a shot that passed through the wall after all.
    lane.RunFor(2s);
    EXPECT_EQ(lane.Dead(), 0);
}

TEST(SnotVirus, LooksAlongTheNearestAxisButShootsWhereItFacesUpToItsRange)
{
    VirusLane lane("- {use: viruses/snot, at: [8, 0, 0], rotate: 30}");
    VirusSnot& snot = lane.Get<VirusSnot>();
    // A turn of 30 degrees is nearer to 0 than to 90, so the detection volume points straight
    // along z.
    EXPECT_TRUE(IsNear(lane.Object("ShootVolume").forward(), Vec3::Forward()));

    snot.Shoot();
    // The object is kept by its own reference, so it can still be asked for its position once the
    // shot is over.
    const Ref<SceneObject> gob = snot.snotsLaunched.at(0).snotTransform;
    ASSERT_TRUE(lane.RunUntil([&] { return !gob->activeSelf(); }, 1s));
    // The shot follows the true facing for 4 units: 8 + 4 * sin 30 is 10, and 4 * cos 30 is 3.46.
    // Height is left out, as only the ground distance matters.
    EXPECT_TRUE(IsNear(gob->position().WithY(0), {10, 0, 3.46f}, 0.15f));
}

// The virus starts at 40 degrees and has to take over the direction of the turntable's body.
TEST(SnotVirus, FacesWhereTheTurntableBelowItPoints)
{
    VirusLane lane("- {use: traps/turntable, name: Table, at: [3, 0, 5]}\n"
                   "- {use: viruses/snot, at: [3, 0, 5], rotate: 40}");
    lane.RunFor(0.5s);
    EXPECT_TRUE(IsNear(lane.virus().object().forward(), lane.Get<TrapGyroHorizontal>().body->object().forward()));
}

// The stun arrives 0.4 seconds into the shot. What remains of the shot must not pull the virus out
// of the stun, which still has about a second left when it is checked.
TEST(SnotVirus, StaysStunnedWhenTheStunCutsItsShotShort)
{
    VirusLane lane(Facing("snot"));
    ASSERT_TRUE(lane.RunUntil(lane.VirusIs<Shooting>()));
    lane.RunFor(0.4s);
    lane.virus().StartStunned(3);
    lane.RunFor(2s);
    EXPECT_TRUE(lane.VirusIs<Stunned>()());
}

TEST_P(EveryVirus, TheHammerKillsItAndScoresOnce)
{
    // The snot virus looks away, since its shots beat the hammer.
    const std::string virus =
        GetParam() == std::string("snot") ? "- {use: viruses/snot, at: [1, 0, 0]}\n" : Facing(GetParam(), 4);
    VirusLane lane(virus + "- {use: items/hammer, at: [-4, 0, 0]}");
    ASSERT_TRUE(lane.RunUntil(lane.VirusIs<Dying>()));
    lane.RunFor(0.45s);
    lane.Photograph(fmt::format("virus_{}_hammered", GetParam()));
    EXPECT_FALSE(lane.virus().object().FindDescendant("Figure")->activeSelf()) << "it should have burst";
    ExpectOneVirusScored(lane);
    // The Zuplet with the hammer has to survive the encounter and reach the exit.
    EXPECT_TRUE(lane.RunUntil([&] { return lane.Rescued() == 1; }));
}

// The stun lasts longer than the wait, so the virus is still stunned when it is moved below the
// level. Death has to win over the stun.
TEST_P(EveryVirus, AKillVolumeKillsItAndScoresOnceEvenWhileItIsStunned)
{
    VirusLane lane(Facing(GetParam(), 8));
    lane.virus().StartStunned(5);
    lane.RunFor(0.5s);
    lane.virus().object().SetPosition({8, -6, 0});
    lane.RunFor(0.5s);
    EXPECT_TRUE(lane.VirusIs<Dying>()());
    // The collider has to be off as soon as the virus is dying, while its object is still there.
    EXPECT_FALSE(lane.virus().GetComponent<Collider>()->enabled());
    ExpectOneVirusScored(lane);
}

TEST(Virus, AZupletThatLandsOnItsHeadStunsItAndGetsAway)
{
    VirusLane lane(Facing("licker", 4));
    ASSERT_TRUE(lane.RunUntil([&] { return lane.FirstWalker().position().x > -4; }));
    // The Zuplet is put one unit short of the virus and two above it, because it moves forward
    // while it falls.
    lane.FirstWalker().object().SetPosition(lane.virus().position() + Vec3{-1, 2, 0});
    ASSERT_TRUE(lane.RunUntil(lane.VirusIs<Stunned>(), 1s));
    // The time counts down, so it is read as soon as the stun begins.
    EXPECT_NEAR(lane.virus().states->stunned->timeStunned, 6.2f, 0.05f);
    lane.RunFor(1s);
    lane.Photograph("virus_stunned");
    // The Zuplet has to get past the stunned virus unharmed and be rescued.
    EXPECT_TRUE(lane.RunUntil([&] { return lane.Rescued() == 1; }));
}

TEST(Virus, AZupletWithTheHammerThatLandsOnItsHeadKillsItUnhurt)
{
    VirusLane lane(Facing("licker", 6) + "- {use: items/hammer, at: [-6, 0, 0]}");
    ZupletPS4& zuplet = lane.FirstWalker();
    // The prop on the Zuplet shows that it has picked up the hammer. Moved any earlier, it would
    // only stun the virus.
    ASSERT_TRUE(lane.RunUntil([&] { return zuplet.object().FindDescendant("PowerupProp") != nullptr; }));
    zuplet.object().SetPosition(lane.virus().position() + Vec3{-0.3f, 2.5f, 0});
    ASSERT_TRUE(lane.RunUntil(lane.VirusIs<Dying>(), 2s));
    ExpectOneVirusScored(lane);
    EXPECT_TRUE(lane.RunUntil([&] { return lane.Rescued() == 1; }));
    EXPECT_EQ(lane.Dead(), 0);
}

// The virus starts at x = 8 and walks towards the Zuplets, straight into the volume at x = 6.
TEST(Virus, AHazardKillsIt)
{
    VirusLane lane(Facing("licker", 8) +
                   "- {at: [6, 0, 0], layer: Volume, BoxCollider: {trigger: true}, VirusAffect: {}}");
    ExpectOneVirusScored(lane);
}

// The item holds for 7 seconds. At 6.8 the virus must not have moved while the Zuplet is already
// past it, and at 7.3 it must be free again.
TEST_P(EveryVirus, TheAntivirusFreezesItSoThatZupletsWalkThrough)
{
    VirusLane lane(Facing(GetParam(), 3) + "- {use: items/antivirus, at: [-4, 0, 0], with: {seconds: 7}}");
    ASSERT_TRUE(lane.RunUntil(lane.VirusIs<Stunned>()));
    // Being frozen must not count as a provocation.
    EXPECT_EQ(lane.virus().virusEventLauncher->angryLevel, 0);
    const Vec3 place = lane.virus().position();
    lane.RunFor(6.8s);
    EXPECT_TRUE(IsNear(lane.virus().position(), place, 0.05f));
    EXPECT_GT(lane.FirstWalker().position().x, place.x + 1);

    lane.RunFor(0.5s);
    EXPECT_FALSE(lane.VirusIs<Stunned>()());
    // The virus has to be on its usual layer again, or it would stay passable after the freeze.
    EXPECT_EQ(lane.virus().object().layer(), Layers::Index("Virus"));
    EXPECT_EQ(lane.Dead(), 0);
}

// Covers two stuns that overlap, and one that arrives just as the previous one has run out.
TEST_P(EveryVirus, StunsAddUpAndOneThatComesAsTheLastRunsOutHolds)
{
    VirusLane lane("- {Walkway: {points: [[0, 0, 3], [4, 0, 3]]}}\n" +
                   fmt::format("- {{use: viruses/{}, at: [2, 0, 3]}}", GetParam()));
    // A live reference, so the readings below follow the countdown.
    const Stunned& stun = *lane.virus().states->stunned;
    lane.virus().StartStunned(3);
    lane.RunFor(2s);
    lane.virus().StartStunned(3);
    // Two of the first three seconds are used up, so one remains, and the new three make it 4.
    EXPECT_NEAR(stun.timeStunned, 4, 0.05f);

    // Strikes at the moment when the time is spent but the virus may not have left the state yet.
    // The new stun has to last its full two seconds: it holds at 1.9 and is over at 2.2.
    ASSERT_TRUE(lane.RunUntil([&] { return stun.timeStunned <= 0; }));
    lane.virus().StartStunned(2);
    lane.RunFor(1.9s);
    EXPECT_TRUE(lane.VirusIs<Stunned>()());
    lane.RunFor(0.3s);
    EXPECT_FALSE(lane.VirusIs<Stunned>()());
    // The stun must not leave the virus unable to get angry.
    EXPECT_FALSE(lane.virus().virusEventLauncher->bStopGetAngry);
}

// Puts one virus into each state and then ends the level by a win, a loss or the timer. No state
// may hold up the result or keep its virus from reacting to it.
TEST_P(EveryVirus, ALevelThatEndsWithItInAnyStateReachesItsResult)
{
    const std::pair<const char*, void (*)(VirusPS4&)> kStates[] = {
        {"as it is", [](VirusPS4&) {}},
        {"angry", [](VirusPS4& virus) { virus.StartAngry(); }},
        {"laughing", [](VirusPS4& virus) { virus.Laugh(100); }},
        {"stunned", [](VirusPS4& virus) { virus.StartStunned(100); }},
        {"eating", [](VirusPS4& virus) { virus.currentState().eat({}, false); }},
        {"alert", [](VirusPS4& virus) { virus.isStationary() ? virus.currentState().alert({}) : void(); }},
        {"jumping",
         [](VirusPS4& virus) {
             virus.currentState().jump({0, 6, 0});
         }},
        {"landing", [](VirusPS4& virus) { virus.states->doLand(); }},
        {"teleporting", [](VirusPS4& virus) { virus.currentState().enterTeleport(virus.position(), {}, 1, nullptr); }},
        {"in its event", [](VirusPS4& virus) { virus.StartVirusEvent(); }},
        {"flinching", [](VirusPS4& virus) { virus.states->setState(virus.states->ouching); }},
        {"dying", [](VirusPS4& virus) { virus.OnCrushed(1); }},
    };
    std::string pieces = "- {Walkway: {points: [[-6, 0, 3], [18, 0, 3]]}}\n";
    // The viruses stand two units apart, from x = -5 for the first to x = 17 for the twelfth, all
    // within the path.
    for (std::size_t i = 0; i < std::size(kStates); ++i)
        pieces += fmt::format("- {{use: viruses/{}, at: [{}, 0, 3]}}\n", GetParam(), 2 * static_cast<int>(i) - 5);

    for (const std::string_view ending : {"won", "lost", "timed out"}) {
        SCOPED_TRACE(ending);
        const bool playersWin = ending == "won";
        VirusLane lane(pieces, {.spawnTime = 1});
        // The list is gathered while all of them exist. An entry reads as null once its virus has
        // been destroyed, which the check at the end relies on.
        const auto viruses = Scenes::FindAll<VirusPS4>();
        // A win needs three rescues first. The other endings need only one Zuplet on its way.
        ASSERT_TRUE(lane.RunUntil([&] { return playersWin ? lane.Rescued() == 3 : !lane.Walkers().empty(); }));
        for (std::size_t i = 0; i < viruses.size(); ++i) {
            // Rescues have made them angry, which would refuse some of these.
            viruses[i]->states->doWalk();
            kStates[i].second(*viruses[i]);
        }
        // Gives each state a moment to take hold before the level ends.
        lane.RunFor(0.2s);
        if (ending == "lost")
            lane.playing().LoseGameEvent(true);
        else if (ending == "timed out")
            lane.Get<Timer>("LevelTimer").time = 0.01f;

        ASSERT_TRUE(lane.RunUntilResult(20s));
        EXPECT_EQ(GameSession::instance->levelStatus, playersWin ? LevelResult::Completed : LevelResult::Failed);
        lane.RunFor(3s);
        // The last virus was put into dying, so it is left out. Of the others, none may remain
        // after a win, and after a loss each must still exist and play its "Win" animation.
        for (std::size_t i = 0; i + 1 < viruses.size(); ++i) {
            const bool gloats = viruses[i] && viruses[i]->animatorWrapper()->IsInState(NameHash("Win"));
            EXPECT_TRUE(playersWin ? !viruses[i] : gloats) << kStates[i].first;
        }
    }
}

TEST(Virus, EveryKindsAnimationsFindTheirTargets)
{
    VirusLane lane(R"(
- {use: viruses/licker, at: [2, 0, 0], rotate: 160}
- {use: viruses/fly, at: [3.7, 0, 0], rotate: 170}
- {use: viruses/snot, at: [5.4, 0, 0], rotate: 210}
- {use: viruses/stomper, at: [7, 0, 0], rotate: 200}
- {at: [4.5, 2.3, -5.5], rotate: [18, 0, 0], Camera: {order: 5}, PostProcess: {}})");
    for (const auto& virus : Scenes::FindAll<VirusPS4>()) {
        virus->animatorWrapper()->animator()->CheckTargets();
        // Idling keeps the viruses in their places for the photograph.
        virus->currentState().idle();
    }
    lane.RunFor(1s);
    lane.Object("Hud").SetActive(false);
    lane.Photograph("viruses");
}

TEST(Virus, TwoThatMeetMakeWayForEachOther)
{
    VirusLane lane("- {Walkway: {points: [[-4, 0, 3], [8, 0, 3]]}}\n"
                   "- {use: viruses/licker, name: Left, at: [0, 0, 3], rotate: 90}\n"
                   "- {use: viruses/licker, name: Right, at: [4, 0, 3], rotate: -90}");
    // The difference is signed: walking through each other would make it negative. It starts at 4
    // and must exceed 4 again, so both have turned back.
    const auto gap = [&] { return lane.Object("Right").position().x - lane.Object("Left").position().x; };
    ASSERT_TRUE(lane.RunUntil([&] { return gap() < 1.1f; }, 3s));
    lane.RunFor(2s);
    EXPECT_GT(gap(), 4);
}

// The virus enters at z = 4 and counts as through once it walks beyond z = 7, on the path of the
// far pipe. It is killed on a later entry, when the teleport has already begun, and must still
// score exactly once.
TEST(Virus, GoesThroughAPipeAndTheHammerKillsItEvenOnTheWayIn)
{
    VirusLane lane("- {use: traps/pipe, name: Near, at: [3, 0, 4]}\n"
                   "- {use: traps/pipe, name: Far, at: [3, 0, 8]}\n"
                   "- {Walkway: {points: [[0, 0, 4], Near], branches: [[[0, 0, 8], Far]]}}\n"
                   "- {use: viruses/licker, at: [1, 0, 4], rotate: 90}");
    ASSERT_TRUE(lane.RunUntil([&] { return lane.virus().position().z > 7 && lane.VirusIs<Walking>()(); }, 6s));
    lane.RunFor(1s);
    ASSERT_TRUE(lane.RunUntil(lane.VirusIs<EnteringTeleport>(), 9s));
    lane.virus().DieByHammer(lane.FirstWalker());
    ExpectOneVirusScored(lane);
}
