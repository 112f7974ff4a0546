/*
 * Taps blocks that shove, crush, lift and ferry Zuplets, and checks what becomes of whoever is in
 * the way or aboard. Each test first waits for a walker to reach a given x, because the outcome
 * depends on where it is when the block moves. The ferry tests also read which platform a Zuplet
 * stands on and whether the deck's gangways are active.
 */
#include "traps/blocks/TrapBlock.h"
#include "TrapLane.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Dying.h"
#include "creatures/states/Jumping.h"

TEST(TrapBlock, ShovesAPasserByOffThePathWithoutFlingingIt)
{
    TrapLane lane("- {use: traps/block, with: {aside: true}}");
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(-0.3f)));
    lane.HolderOf("Block").Tap();

    // Falling below -1 proves that it left the path, which has no gap here. The speed is taken
    // without its vertical part, so that the fall doesn't count as a fling.
    ASSERT_TRUE(lane.RunUntil([&] { return lane.walker().position().y < -1; }, 2s));
    EXPECT_LT(lane.walker().rigidBody()->velocity().WithY(0).length(), 2.1f);
    EXPECT_EQ(lane.Object("Brick").position(), lane.Object("OnPath").position());
}

TEST(TrapBlockVertical, CrushesOnlyWhoIsUnderneathAsItComesDown)
{
    // At -0.3 the walker is still under the block when it lands; at 0.7 it is already past, and
    // must reach the exit unharmed.
    for (const bool isUnderneath : {true, false}) {
        TrapLane lane("- {use: traps/block_vertical, with: {raised: true}}");
        ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(isUnderneath ? -0.3f : 0.7f)));
        lane.HolderOf("VerticalBlock").Tap();
        EXPECT_EQ(lane.RunUntil(lane.WalkerIs<Dying>(), 1s), isUnderneath);
        EXPECT_TRUE(isUnderneath ? lane.RunUntilDead() : lane.RunUntilRescued());
    }
}

TEST(TrapBlockVertical, ARiderThatJumpsOffKeepsItsFlightAndGetsItsPaceBack)
{
    TrapLane lane("- {use: traps/block_lift}", {.gap = 2});
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(0)));
    // A rider walks at 0.9 of its pace while the lift carries it.
    EXPECT_FLOAT_EQ(lane.walker().pathFinder()->_speedMultiplier, 0.9f);

    lane.walker().currentState().jump({3, 6, 0});
    lane.RunFor(0.1s);
    EXPECT_FLOAT_EQ(lane.walker().pathFinder()->_speedMultiplier, 1);
    // The sideways 3 is kept whole, while gravity takes about 1 from the upward 6 in 0.1 s.
    EXPECT_TRUE(IsNear(lane.walker().rigidBody()->velocity(), {3, 5, 0}, 0.25f));
}

TEST(TrapSlidingBlock, FerriesAWholeQueueAcross)
{
    // The intervals range from Zuplets that bunch up on the shore to ones that come nearly singly.
    for (const float spawnTime : {1.5f, 2.5f, 4.0f}) {
        TrapLane lane("- {use: traps/block_sliding}", {.gap = 5, .spawnTime = spawnTime});
        const auto isAnyoneAboard = [&] {
            return std::ranges::any_of(lane.Walkers(), [&](const Ref<ZupletPS4>& zuplet) {
                return zuplet->_currPlatform == &lane.Get<TrapBlock>();
            });
        };
        const auto isAnyoneInTheAir = [&] {
            return !std::ranges::all_of(lane.Walkers(),
                                        [](const Ref<ZupletPS4>& zuplet) { return zuplet->IsTouchingGround(); });
        };
        // Even crossings leave once somebody is aboard, odd ones bring the ferry back once the
        // deck is empty. Nobody may be in the air at the tap, or the deck would slide away from
        // under a jump. If the wait runs out, as when no one is left to carry, the loop ends early
        // and the count of the rescued decides.
        for (int crossing = 0; crossing < 8; ++crossing) {
            const bool outward = crossing % 2 == 0;
            if (!lane.RunUntil([&] { return isAnyoneAboard() == outward && !isAnyoneInTheAir(); }))
                break;
            lane.HolderOf("Ferry").Tap();
            lane.RunFor(1.5s);
        }
        lane.RunFor(5s);
        EXPECT_EQ(lane.Rescued(), 4) << "spawning every " << spawnTime << " s, " << lane.Dead() << " died";
    }
}

TEST(TrapSlidingBlock, CarriesARiderFacingTheFarSideSoThatItStepsOffAsItArrives)
{
    TrapLane lane("- {use: traps/block_sliding}", {.gap = 5});
    const TrapBlock& ferry = lane.Get<TrapBlock>();
    const PathFinder& walker = *lane.walker().pathFinder();
    // It has reached the front of the deck and paces back towards the near shore when it is sent off.
    ASSERT_TRUE(lane.RunUntil([&] {
        return lane.walker()._currPlatform == &ferry && lane.walker().IsTouchingGround() && walker.currDir().x < -0.5f;
    }));
    lane.HolderOf("Ferry").Tap();
    // Waiting for the start first matters: straight after the tap the ferry may not be travelling
    // yet, and the wait for its arrival would end at once.
    ASSERT_TRUE(lane.RunUntil([&] { return ferry.isTravelling(); }, 1s));
    ASSERT_TRUE(lane.RunUntil([&] { return !ferry.isTravelling(); }, 3s));
    EXPECT_GT(walker.currDir().x, 0.5f) << "it arrives with its back to the shore";
    EXPECT_TRUE(lane.RunUntil(lane.WalkerIs<Jumping>(), 0.6s)) << "it stays aboard";
    EXPECT_TRUE(lane.RunUntilRescued());
}

TEST(TrapSlidingBlock, HasNoGangwayWhileItTravelsAndNoneAtAllAsAWall)
{
    TrapLane lane("- {use: traps/block_sliding, at: [0, 0, 5]}\n"
                  "- {use: traps/block_sliding, name: Wall, at: [0, 0, 8], TrapSlidingBlock: {canBeNavigated: false}}");
    // The gangway is looked up once and kept, so that the same object is checked docked, under way
    // and docked again.
    const SceneObject& gangway = *lane.Object("Ferry").FindDescendant("HopOn");
    EXPECT_TRUE(gangway.activeInHierarchy());
    lane.HolderOf("Ferry").Tap();
    lane.RunFor(0.2s);
    EXPECT_FALSE(gangway.activeInHierarchy());
    lane.RunFor(2s);
    EXPECT_TRUE(gangway.activeInHierarchy());

    EXPECT_FALSE(lane.Object("Wall").FindDescendant("HopOn")->activeInHierarchy());
    EXPECT_FALSE(lane.Object("Wall").FindDescendant("HopOff")->activeInHierarchy());
}
