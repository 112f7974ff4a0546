/*
 * Runs walkers over a belt that a tap reverses, and checks their motion, the belt's speed and its
 * count of riders. That count must return to zero when riders leave or die.
 */
#include "traps/flow/TrapConveyorBelt.h"

#include "TrapLane.h"
#include "creatures/states/Dancing.h"
#include "engine/render/MeshRenderer.h"
#include "support/Screenshot.h"

TEST(TrapConveyorBelt, TossesWalkersBackUntilATapReversesIt)
{
    TrapLane lane("- {use: traps/belt}", {.gap = 4});
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(-2.2f)));
    ASSERT_TRUE(lane.RunUntil([&] { return lane.walker().position().x < -4; }, 4s));

    lane.HolderOf("Belt").Tap();
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(0)));
    EXPECT_TRUE(lane.WalkerIs<Dancing>()());
    EXPECT_NEAR(lane.walker().rigidBody()->velocity().x, 2, 0.15f);
    EXPECT_EQ(lane.Get<TrapConveyorBelt>()._numZuplets, 1);
    EXPECT_TRUE(lane.Get<MeshRenderer>("InBand").material()->GetTexture("_mask"));
    // A negative turn about z moves the top of the roller towards +x, the way the walker is
    // carried.
    EXPECT_LT(lane.Get<RigidBody>("InRoller").angularVelocity().z, -6);
    Screenshot().Save("belt");
    EXPECT_TRUE(lane.RunUntilRescued());
    EXPECT_EQ(lane.Get<TrapConveyorBelt>()._numZuplets, 0);
}

TEST(TrapConveyorBelt, RampsToItsLimitIgnoresHastyTapsAndStopsWithTheLevel)
{
    TrapLane lane("- {use: traps/belt, at: [0, 0, 4], TrapConveyorBelt: {acceleration: 1}}");
    TrapConveyorBelt& belt = lane.Get<TrapConveyorBelt>();
    ASSERT_TRUE(lane.RunUntil([&] { return belt.beltVelocity == 2; }));
    lane.HolderOf("Belt").Tap();
    lane.RunFor(0.1s);
    lane.HolderOf("Belt").Tap();
    // The second tap comes too soon and is ignored. At an acceleration of 1 the belt goes from 2
    // to 0 in the 2 s since the first.
    lane.RunFor(1.9s);
    EXPECT_NEAR(belt.beltVelocity, 0, 0.06f);
    lane.RunFor(3s);
    EXPECT_EQ(belt.beltVelocity, -2);

    belt.OnLevelFinished();
    // At its usual ramp the belt would only have come from -2 to -1 by now, so the end of the
    // level stops it faster.
    lane.RunFor(1s);
    EXPECT_EQ(belt.beltVelocity, 0);
}

TEST(TrapConveyorBelt, LeavesNobodyStuckHoweverItIsTappedAndWhoeverDies)
{
    TrapLane lane("- {use: traps/belt, with: {forwards: true}}", {.gap = 4, .spawnTime = 1.2f});
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(0.5f)));
    lane.walker().OnCrushed(0.5f);
    // Waits grow from 0.35 to 1.85 s, so taps meet the belt at varied points of its ramp. Three
    // can be rescued, as the first was crushed.
    for (int tap = 1; tap <= 16; ++tap) {
        lane.HolderOf("Belt").Tap();
        lane.RunFor(0.25s + 0.1s * tap);
    }
    EXPECT_TRUE(lane.RunUntil([&] { return lane.Rescued() == 3; }, 60s));
    EXPECT_EQ(lane.Get<TrapConveyorBelt>()._numZuplets, 0);
}
