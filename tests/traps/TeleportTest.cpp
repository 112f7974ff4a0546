/*
 * Sends walkers and a virus through cabins, pipes and prototype traps, and checks where they come
 * out and who is held back. Cabins swap their contents when a player taps, while pipes carry
 * walkers over by themselves, one after another. CabinQueue sets Zuplets at exact places first, so
 * that a swap can be compared position by position; the other tests let them walk. Cooling down,
 * occupation and stun all depend on elapsed time, so the waits between steps are part of what is
 * tested.
 */
#include "TrapLane.h"
#include "creatures/states/Dancing.h"
#include "creatures/states/EnteringTeleport.h"
#include "creatures/virus/snot/VirusSnot.h"
#include "engine/input/InputSystem.h"
#include "foundation/effects/GridShadingController.h"
#include "support/Screenshot.h"
#include "traps/teleports/TeleportController.h"

namespace {

constexpr auto kCabins =
    "- {use: traps/cabin, name: Near, at: [-2, 0, 0]}\n- {use: traps/cabin, name: Far, at: [2, 0, 0]}";
// Other stands beside the lane with an id of its own and is declared first, so a pipe that simply
// took the first one it found would send walkers to the wrong place.
constexpr auto kPipes = "- {use: traps/pipe, name: Other, at: [-3, 0, 4], with: {id: 1, color: 9AD0C2}}\n"
                        "- {use: traps/pipe, name: Near, at: [-3, 0, 0]}\n"
                        "- {use: traps/pipe, name: Far, at: [3, 0, 0], rotate: 180}";

/// Two cabins, with the first Zuplets standing still at these places along the lane.
struct CabinQueue : TrapLane {
    explicit CabinQueue(std::vector<float> places) : TrapLane(kCabins, {.gap = 5, .spawnTime = 1.2f})
    {
        for (const float x : places) {
            const std::size_t index = standing.size();
            // The size is tested first, because the walker at this index may not have been spawned
            // yet.
            EXPECT_TRUE(RunUntil([&] { return Walkers().size() > index && Walkers()[index]->position().x > -5.2f; }));
            standing.push_back(Walkers().at(index));
            standing.back()->currentState().idle();
            standing.back()->rigidBody()->SetVelocity({});
            Place(*standing.back(), {x, 0, 0}, Vec3::Right());
        }
        // Lets the cabins notice who stands in them before a tap is sent.
        RunFrames(3);
    }

    // Expects the places in the order in which the Zuplets were put down, so there must not be
    // more places than Zuplets. Those who are not to move are given their old place.
    void TapAndExpect(std::vector<float> places)
    {
        HolderOf("Near").Tap();
        RunFrames(4);
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_NEAR(standing[i]->position().x, places[i], 0.02f) << "Zuplet " << i;
    }

    std::vector<Ref<ZupletPS4>> standing;
};

}  // namespace

TEST(TrapTeleport, TakesAWalkerAcrossFromAnywhereInTheCabinButOnlyWhenTapped)
{
    // The cabin's middle is at -2, so these are near its entrance, its centre and its far side.
    // The tap goes to the other cabin, which has to work as well.
    for (const float x : {-2.75f, -2.0f, -1.55f}) {
        TrapLane lane(kCabins, {.gap = 5});
        ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(x)));
        lane.HolderOf("Far").Tap();
        lane.RunFor(0.2s);
        if (x == -2)
            Screenshot().Save("cabins");
        EXPECT_TRUE(lane.RunUntilRescued()) << x;
    }
    TrapLane untouched(kCabins, {.gap = 5});
    // Without a tap the walker neither gets across nor comes to harm.
    EXPECT_FALSE(untouched.RunUntilRescued());
    EXPECT_EQ(untouched.Dead(), 0);
}

TEST(TrapTeleport, SwapsBothWaysKeepingOffsetsAndThenCoolsDown)
{
    CabinQueue queue({2.3f, -2.2f});
    // The cabins are 4 apart, so 2.3 becomes -1.7 and -2.2 becomes 1.8: each keeps its distance
    // from the middle of its cabin.
    queue.TapAndExpect({-1.7f, 1.8f});
    // The second tap follows at once and has to change nothing; after 0.6 s the third one brings
    // both back.
    queue.TapAndExpect({-1.7f, 1.8f});
    queue.RunFor(0.6s);
    queue.TapAndExpect({2.3f, -2.2f});
}

TEST(TrapTeleport, KeepsBackWhoeverWouldLandOnSomeoneUntilThatOneIsDead)
{
    // The first is just outside the far cabin. It blocks the third, who then blocks the second.
    CabinQueue queue({2.95f, 2.1f, -1.5f});
    // The third would land at 2.5, too close to 2.95, and has to stay. The second would then land
    // at -1.9, too close to -1.5.
    queue.TapAndExpect({2.95f, 2.1f, -1.5f});
    queue.standing[0]->OnCrushed(5);
    // Also outlasts the cooling down, so a failure here can be put down to the body.
    queue.RunFor(0.7s);
    queue.TapAndExpect({2.95f, -1.9f, 2.5f});
}

TEST(TrapTeleport, SendsAStunnedSnotWithItsGlowAndHoldsItsFire)
{
    TrapLane lane(std::string(kCabins) + "\n- {use: viruses/snot, at: [2, 0, 0]}", {.gap = 5});
    VirusSnot& snot = lane.Get<VirusSnot>();
    lane.RunFor(0.5s);
    snot.currentState().stunt(5);
    lane.RunFor(0.5s);
    lane.HolderOf("Near").Tap();
    lane.RunFrames(2);
    EXPECT_NEAR(snot.position().x, -2, 0.05f);
    // The swap adds about a quarter of a second before the next shot.
    EXPECT_NEAR(snot.shootConfig.extraDelay, 0.25f, 0.05f);

    lane.RunFor(3s);
    // About 3.5 s into a stun of 5 s, so the swap has not cut the glow short. The next check comes
    // at about 5.2 s; had the swap started the stun anew, it would still glow then.
    EXPECT_TRUE(snot.gridShadingController->animating);
    lane.RunFor(1.7s);
    EXPECT_FALSE(snot.gridShadingController->animating);
}

TEST(TeleportController, CarriesEveryWalkerToItsOwnPartnerWithoutInput)
{
    TrapLane lane(kPipes, {.gap = 7, .spawnTime = 2});
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(3.2f)));
    Screenshot().Save("pipes");
    EXPECT_TRUE(lane.RunUntil([&] { return lane.Rescued() == 4; }));
}

TEST(TeleportController, TurnsWalkersBackAtBothEndsWhileOccupied)
{
    TrapLane lane(kPipes, {.gap = 7});
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(-4.2f)));
    const Ref<SceneObject> occupant = SceneObject::Create("Occupant");
    // Far is occupied, but it is the walker in front of Near that has to turn. The occupant is
    // destroyed at once, so the pipes are left with one that no longer exists.
    lane.Get<TeleportController>("Far").Occupy(occupant, 1);
    Destroy(occupant);

    lane.RunFor(0.95s);
    EXPECT_FALSE(lane.Get<TeleportController>("Near").shouldTurnArround());
    // The walker was at -4.2 and would be farther along by now if nothing had turned it back.
    EXPECT_LT(lane.walker().position().x, -3.4f);
    EXPECT_TRUE(lane.RunUntilRescued());
}

TEST(TeleportController, LetsOutBothWhenASecondGetsPastTheQueue)
{
    TrapLane lane(kPipes, {.gap = 7, .spawnTime = 1});
    ASSERT_TRUE(lane.RunUntil(lane.WalkerIs<EnteringTeleport>()));
    lane.RunFor(0.3s);
    ZupletPS4& second = *lane.Walkers().at(1);
    // Puts the second walker right into the entrance while the first is still inside, which the
    // queue would otherwise prevent.
    lane.Place(second, {-3.1f, 0, 0}, Vec3::Right());
    ASSERT_TRUE(lane.RunUntil([&] { return second.states->IsInState<EnteringTeleport>(); }, 0.6s));
    EXPECT_TRUE(lane.RunUntil([&] { return lane.Rescued() == 4; }, 60s));
}

TEST(TeleportController, MovesOnToTheNextExitWithTheSpaceKey)
{
    TrapLane lane(kPipes, {.gap = 7});
    Engine::Get<InputSystem>().SetKey(KeyCode::Space, true);
    lane.RunFrames(2);
    EXPECT_FALSE(lane.Object("Far/Exit0").activeSelf());
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(0)));
    // The pipe carries the walker over the middle, so when it is first seen beyond 0 it is already
    // at the exit.
    EXPECT_TRUE(IsNear(lane.walker().position(), lane.Object("Far/Exit1").position()));
    EXPECT_TRUE(lane.RunUntilRescued());
}

TEST(Teleports, WithoutAPartnerSaySoAndSendNobody)
{
    TrapLane lane("- {use: traps/cabin, at: [-4, 0, 3]}\n- {use: traps/pipe, at: [-3, 0, 0]}", {.gap = 7});
    lane.HolderOf("Cabin").Tap();
    EXPECT_FALSE(lane.RunUntil(lane.WalkerIs<EnteringTeleport>(), 10s));
    // One message from the cabin and one from the pipe.
    EXPECT_EQ(lane.CountLogged("there is no other"), 2);
}

TEST(ProtoTraps, StopWhileTheKeyIsHeldAndTeleportOnATap)
{
    TrapLane lane("- {use: traps/prototypes/stop, at: [-3, 0, 0]}\n- {use: traps/prototypes/teleport}");
    Engine::Get<InputSystem>().SetKey(KeyCode::D, true);
    ASSERT_TRUE(lane.RunUntil(lane.WalkerIs<Dancing>()));
    EXPECT_FALSE(lane.RunUntil(lane.WalkerPasses(-2.8f), 2s));
    Screenshot().Save("prototypes");
    Engine::Get<InputSystem>().SetKey(KeyCode::D, false);

    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(0)));
    lane.HolderOf("ProtoTeleport").Tap();
    // Getting to 3.9 within 0.4 s tells being carried from walking.
    EXPECT_TRUE(lane.RunUntil(lane.WalkerPasses(3.9f), 0.4s));
    EXPECT_TRUE(lane.RunUntilRescued());
}
