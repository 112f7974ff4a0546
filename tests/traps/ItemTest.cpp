/*
 * Puts power-ups, seeds and gifts on a lane, lets Zuplets run into them and checks when the items
 * show, what a catch does and what is kept after the level. Shows and Clock are the means of
 * looking at an item and at the level's timer. Waiting times are checked from both sides: an item
 * must stay away until just before its time and be there just after. The Gift tests also set the
 * stored progress that decides which prop is given.
 */
#include "TrapLane.h"
#include "creatures/generation/PropDef.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/EnteringTeleport.h"
#include "creatures/states/Stunned.h"
#include "creatures/virus/VirusPS4.h"
#include "engine/device/Preferences.h"
#include "engine/render/ParticleEmitter.h"
#include "foundation/time/Timer.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/camera/RailCamera.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "support/Screenshot.h"
#include "traps/items/GiftItemConfig.h"
#include "traps/items/ItemActivationBase.h"
#include "traps/items/Items.h"
#include "traps/items/PropItem.h"

namespace {

// Returns a condition that looks the item up afresh at each call. It holds the lane by reference,
// so the lane must outlive it, but keeps its own copy of the name.
std::function<bool()> Shows(const TrapLane& lane, std::string item)
{
    return [&lane, item] { return lane.Get<ItemActivationBase>(item).item->object().activeInHierarchy(); };
}

// A reference to the timer itself, so a test can set the clock as well as read it.
float& Clock(const TrapLane& lane)
{
    return lane.Get<GameState>()._levelTimer->time;
}

// Leaves a tier with nothing more to give.
void UnlockAll(PropTier tier)
{
    for (const auto& prop : GameProgression::instance->GetTierWorldProps(tier))
        GameProgression::instance->UnlockProp(prop);
}

/// A shut door keeps everybody in play.
constexpr auto kDoor = "- {use: traps/door, at: [3, 0, 0]}\n";

}  // namespace

TEST(PowerUp, SpeedAddsUpAndIsGoneOnceCaught)
{
    TrapLane lane(
        "- {use: items/extra_speed, name: A, at: [-3, 0, 0]}\n- {use: items/extra_speed, name: B, at: [-1, 0, 0]}");
    EXPECT_TRUE(Shows(lane, "A")());
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(-3)));
    Screenshot().Save("item_extra_speed");
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(1)));
    // The speed after both pickups; one alone would not reach it.
    EXPECT_FLOAT_EQ(lane.walker().pathFinder()->speed(), 3);
    EXPECT_FALSE(Shows(lane, "A")());
}

TEST(ItemActivation, OneThatStartsCaughtStaysAwayUntilItIsSpawnedAtOneOfItsPoints)
{
    // There is just one spawn point, so the place where the item appears is certain.
    TrapLane lane("- {name: Points, children: [{at: [2, 0, 0]}]}\n"
                  "- {use: items/extra_speed, ItemActivationBase: {itemState: Catched, spawnPointsParent: Points}}");
    EXPECT_FALSE(Shows(lane, "ExtraSpeed")());
    ItemActivationBase& activation = lane.Get<ItemActivationBase>("ExtraSpeed");
    activation.SpawnItem();
    EXPECT_TRUE(Shows(lane, "ExtraSpeed")());
    EXPECT_TRUE(IsNear(activation.item->position(), {2, 0, 0}));
}

TEST(PowerUp, TeleportFliesTheCatcherToItsRing)
{
    TrapLane lane("- {use: items/teleport, at: [-3, 0, 0]}", {.gap = 3});
    ASSERT_TRUE(lane.RunUntil(lane.WalkerIs<EnteringTeleport>()));
    lane.RunFor(1s);
    Screenshot().Save("item_teleport");
    // The gap cannot be walked across, so being at 3 after a second shows that the walker flew.
    EXPECT_TRUE(IsNear(lane.walker().position(), {3, 0, 0}));
    EXPECT_GT(lane.Object("TeleportParticles").position().y, 2);
    EXPECT_TRUE(lane.RunUntil([&] { return lane.Rescued() == 1; }, 5s));
}

TEST(PowerUp, ExtraTimeComesWhenTheClockIsLowAndAgainAfterEachCatch)
{
    TrapLane lane("- {use: items/extra_time, at: [-3, 0, 0], with: {again: 2}}");
    lane.RunFrames(5);
    EXPECT_FALSE(Shows(lane, "ExtraTime")());
    // Puts the clock low by hand instead of waiting for it to run down.
    Clock(lane) = 30;
    ASSERT_TRUE(lane.RunUntil(Shows(lane, "ExtraTime"), 0.1s));

    // The clock only runs down by itself, so a value above 35 shows that the item was caught and
    // added its time.
    ASSERT_TRUE(lane.RunUntil([&] { return Clock(lane) > 35; }, 4s));
    EXPECT_FALSE(lane.RunUntil(Shows(lane, "ExtraTime"), 0.5s));
    Screenshot().Save("item_extra_time");
    // 0.5 s and 1.4 s make 1.9 s without the item; it must come by 2.2 s, which puts its return
    // around the 2 s of `again`.
    EXPECT_FALSE(lane.RunUntil(Shows(lane, "ExtraTime"), 1.4s));
    EXPECT_TRUE(lane.RunUntil(Shows(lane, "ExtraTime"), 0.3s));
}

TEST(PowerUp, ExtraLifeFollowsADeathAndBringsBackOneZupletALevel)
{
    TrapLane lane(std::string(kDoor) + "- {use: items/extra_life}", {.spawnTime = 3});
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(1)));
    lane.walker().OnCrushed(0);
    ASSERT_TRUE(lane.RunUntilDead());
    EXPECT_FALSE(lane.RunUntil(Shows(lane, "ExtraLife"), 2.9s));
    // The count of the dead goes back to zero once another Zuplet has caught the item.
    ASSERT_TRUE(lane.RunUntil([&] { return lane.Dead() == 0; }));
    lane.RunFor(0.5s);
    Screenshot().Save("item_extra_life");

    ASSERT_TRUE(lane.RunUntil([&] { return lane.Walkers().size() == 4; }));
    lane.Walkers().front()->OnCrushed(0);
    // After the second death the item must not come again, so this death stays.
    EXPECT_FALSE(lane.RunUntil(Shows(lane, "ExtraLife"), 10s));
    EXPECT_EQ(lane.Dead(), 1);
}

TEST(PowerUp, HammerAndAntivirusLeaveALevelWithoutViruses)
{
    TrapLane lane("- {use: items/hammer}\n- {use: items/antivirus}");
    lane.RunFrames(2);
    EXPECT_FALSE(Shows(lane, "Hammer")());
    EXPECT_FALSE(Shows(lane, "Antivirus")());
}

TEST(PowerUp, TheHammerReturnsAfterItsKeeperButTheAntivirusNever)
{
    TrapLane lane(
        "- {use: items/hammer, at: [-3, 0, 0]}\n- {use: items/antivirus, at: [-1, 0, 0], with: {seconds: 2}}\n"
        "- {Walkway: {points: [[0, 0, 3], [3, 0, 3]]}}\n- {use: viruses/licker, at: [1, 0, 3]}");
    VirusPS4& virus = lane.Get<VirusPS4>();
    // The virus stands on a side path at z = 3, out of the walker's way, so the antivirus is what
    // stuns it.
    ASSERT_TRUE(lane.RunUntil([&] { return virus.states->IsInState<Stunned>(); }));
    lane.RunFor(0.7s);
    Screenshot().Save("item_hammer_antivirus");
    EXPECT_TRUE(lane.walker().object().FindDescendant("PowerupProp"));

    // The hammer is away for as long as its keeper is in play, so the wait for its return starts
    // when the keeper is gone.
    ASSERT_TRUE(lane.RunUntil([&] { return !lane.walker().object().activeSelf(); }));
    EXPECT_FALSE(lane.RunUntil(Shows(lane, "Hammer"), 4.9s));
    // 4.9 s without it and at most 0.3 s more put the return at about 5 s.
    EXPECT_TRUE(lane.RunUntil(Shows(lane, "Hammer"), 0.3s));
    EXPECT_FALSE(Shows(lane, "Antivirus")());

    // With the only virus dead there is no use for the hammer, and it has to leave again.
    virus.OnFallingDead(0);
    EXPECT_TRUE(lane.RunUntil([&] { return !Shows(lane, "Hammer")(); }, 3s));
}

TEST(PowerUp, AHammerSetAsideIsTakenUpWhileAVirusLivesButStaysHidden)
{
    TrapLane lane("- {use: items/hammer, at: [-3, 0, 0], PowerUpActivationHammer: {itemState: Disabled}}\n"
                  "- {use: viruses/licker, at: [9, 0, 3]}");
    ItemActivationBase& hammer = lane.Get<ItemActivationBase>("Hammer");
    lane.RunFor(1s);
    // Being enabled is not the same as being on show: the state has changed, but the item is still
    // hidden.
    EXPECT_EQ(hammer.itemState, ItemState::Enabled);
    EXPECT_FALSE(Shows(lane, "Hammer")());

    lane.Get<VirusPS4>().OnFallingDead(0);
    EXPECT_TRUE(lane.RunUntil([&] { return hammer.itemState == ItemState::Disabled; }, 3s));
    EXPECT_FALSE(Shows(lane, "Hammer")());
}

TEST(SpecialSeed, WaitsForFreeHandsAndCountsAtTheExit)
{
    TrapLane lane("- {use: items/special_seed, name: A, at: [-3, 0, 0]}\n- {use: items/special_seed, name: B}",
                  {.spawnTime = 5});
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(1.5f)));
    Screenshot().Save("item_special_seed");
    EXPECT_FALSE(Shows(lane, "A")());
    // The walker has run past B with A in its hands, so B must be left for somebody else.
    EXPECT_TRUE(Shows(lane, "B")());
    // Carrying a seed does not count yet; reaching the exit does.
    EXPECT_EQ(GameSession::instance->numRescuedSeeds, 0);

    ASSERT_TRUE(lane.RunUntilRescued());
    EXPECT_EQ(GameSession::instance->numRescuedSeeds, 1);
    ASSERT_TRUE(lane.RunUntilResult());
    // The whole level brings in two, as a later Zuplet fetched B.
    EXPECT_EQ(GameProgression::instance->GetNumTotalSeeds(), 2);
}

TEST(SpecialSeed, TheHammersKeeperTakesOnlyOne)
{
    TrapLane lane("- {use: items/hammer, at: [-4, 0, 0]}\n- {use: items/special_seed, name: A, at: [-2, 0, 0]}\n"
                  "- {use: items/special_seed, name: B}\n"
                  "- {Walkway: {points: [[0, 0, 3], [3, 0, 3]]}}\n- {use: viruses/licker, at: [1, 0, 3]}");
    ASSERT_TRUE(lane.RunUntilRescued());
    // The hammer does not keep its owner from carrying a seed, but it still takes one only.
    EXPECT_EQ(GameSession::instance->numRescuedSeeds, 1);
    EXPECT_TRUE(Shows(lane, "B")());
}

TEST(Gift, TurnsUpNearAZupletAndItsPropIsSavedAfterAWin)
{
    // The far place is listed first, so simply taking the first one would fail the check of the
    // position.
    TrapLane lane(std::string(kDoor) + "- {name: Here, at: [-1, 0, 0]}\n- {name: Yonder, at: [0, 0, 20]}\n"
                                       "- {use: items/gift, at: [9, 0, 9], with: {places: [Yonder, Here]}}",
                  {.spawnTime = 15});
    PropItem& gift = lane.Get<PropItem>();
    EXPECT_FALSE(lane.RunUntil([&] { return gift.isOnShow(); }, 20s));
    // With the 20 s above, the gift may turn up between 20 s and 60 s into the run.
    ASSERT_TRUE(lane.RunUntil([&] { return gift.isOnShow(); }, 40s));
    EXPECT_TRUE(IsNear(gift.position(), {-1, 0, 0}));
    EXPECT_TRUE(lane.Get<RailCamera>().IsFollowing(gift.object()));

    ASSERT_TRUE(lane.RunUntil([&] { return !gift.isOnShow(); }, 60s));
    EXPECT_FALSE(lane.Get<RailCamera>().IsFollowing(gift.object()));
    // Kept in a variable because both ends of the search must come from one and the same list.
    const auto walkers = lane.Walkers();
    const auto carrier =
        std::find_if(walkers.begin(), walkers.end(), [](const auto& walker) { return !!walker->itemCatched; });
    ASSERT_NE(carrier, walkers.end());
    const auto prop = (*carrier)->propDefs.at(0);
    lane.RunFor(0.8s);
    Screenshot().Save("item_gift");

    // The prop is still only being carried; catching it must not unlock it.
    EXPECT_FALSE(GameProgression::instance->IsPropUnlocked(prop));
    // The door has held everybody back until now, so the carrier can reach the exit only after
    // this tap.
    lane.HolderOf("Door").Tap();
    ASSERT_TRUE(lane.RunUntilResult());
    // Starts the progression anew, so the unlocked prop has to come from what was saved.
    GameProgression::instance->Init();
    EXPECT_TRUE(GameProgression::instance->IsPropUnlocked(prop));
}

TEST(Gift, WalksTheChainFromWhereTheLastLevelLeftIt)
{
    using enum PropTier;
    struct Case {
        int stored;
        std::vector<PropTier> exhausted;
        std::optional<PropTier> gift;
        int storedAfter;
    };
    // The chain is Basic, Basic, Rare, Basic, Rare, Special.
    const Case cases[] = {
        {2, {}, Rare, 3},
        {5, {}, Special, 6},
        {6, {}, Basic, 1},
        {-4, {}, Basic, 1},
        {5, {Special, Basic}, Rare, 3},
        {3, {Basic, Rare, Special}, std::nullopt, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The gift starts inactive so that it does not choose before the stored place and the
        // used-up tiers are set below.
        TrapLane lane("- {use: items/gift, active: false}");
        Preferences::SetInt("ProbChainN", c.stored);
        std::for_each(c.exhausted.begin(), c.exhausted.end(), UnlockAll);
        lane.Object("Gift").SetActive(true);
        lane.RunFrames(2);

        const auto gift = lane.Object("Gift").GetComponentInChildren<PropItem>();
        EXPECT_EQ(gift ? std::optional(gift->propTier) : std::nullopt, c.gift);
        EXPECT_EQ(Preferences::GetInt("ProbChainN"), c.storedAfter);
    }
}

TEST(Gift, IsLeftOutWhenTheChainHasNothingToGive)
{
    TrapLane lane("- {use: items/gift, active: false}");
    // A chain of one tier, which the next line uses up.
    LevelCommon::propItemsProbChain()->Chain = {PropItemsUnlockProbabilityChainElement::Rare};
    UnlockAll(PropTier::Rare);
    lane.Object("Gift").SetActive(true);
    lane.RunFrames(2);
    lane.Get<GiftItemConfig>().Stop();
    EXPECT_EQ(lane.Object("Gift").childCount(), 0);
}

TEST(Gift, IsCalledOffWhenTheLastZupletPassesItsDeadline)
{
    TrapLane lane("- {use: items/gift, children: [{use: items/gift_deadline}]}", {.spawnTime = 6});
    ASSERT_TRUE(lane.RunUntil([&] { return lane.Rescued() == 3; }));
    // Three are through and the gift is still on; only the last Zuplet's passing may call it off.
    EXPECT_TRUE(lane.Get<PropItem>().bActive);
    EXPECT_TRUE(lane.RunUntil([&] { return !lane.Get<PropItem>().bActive; }, 4s));
}

TEST(Items, BlowUpWhatIsOnShowWhenTheLevelEnds)
{
    // The limit of 1000 is above the clock, so Shown appears at once, while Hidden keeps its usual
    // limit and stays away.
    TrapLane lane("- {use: items/seed}\n- {use: items/gift}\n- {use: items/extra_time, name: Hidden}\n"
                  "- {use: items/extra_time, name: Shown, with: {below: 1000}}");
    lane.RunFrames(2);
    lane.Get<Items>().FinishingLevel();
    for (const char* item : {"Seed", "GiftBox", "Hidden", "Shown"})
        EXPECT_FALSE(lane.Object(item).activeSelf()) << item;
    const auto emitters = Scenes::FindAll<ParticleEmitter>();
    // All four items are gone, but only the two that could be seen, Seed and Shown, leave an
    // explosion.
    EXPECT_EQ(
        std::count_if(emitters.begin(), emitters.end(), [](const auto& e) { return e->name() == "Explode_Items"; }), 2);
}
