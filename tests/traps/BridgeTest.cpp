/*
 * Taps bridges and drawbridges through whoever holds them, runs the lane for a while and checks
 * where the moving parts come to rest. Tests of the mechanism alone put the trap at z = 5, beside
 * the walk, and move the walker there by hand if a creature is needed. The state comes from
 * BridgeController, the pose from the scene objects.
 */
#include "TrapLane.h"
#include "traps/bridges/BridgeController.h"
#include "traps/bridges/TrapBridge.h"

TEST(TrapBridge, RefusesAHastySecondTapAndComesToRestExactly)
{
    TrapLane lane("- {use: traps/bridge, at: [0, 0, 5], rotate: 90}");
    lane.HolderOf("Bridge").Tap();
    // The bridge is still moving after 0.1 s. Were the second tap obeyed, the halves would not end
    // up closed.
    lane.RunFor(0.1s);
    lane.HolderOf("Bridge").Tap();
    lane.RunFor(1s);
    EXPECT_TRUE(IsNear(lane.Object("NearHalf").position(), lane.Object("NearClosed").position(), 1e-5f));

    lane.HolderOf("Bridge").Tap();
    lane.RunFor(1s);
    EXPECT_TRUE(IsNear(lane.Object("FarHalf").position(), lane.Object("FarOpen").position(), 1e-5f));
    EXPECT_TRUE(lane.Get<RigidBody>("FarHalf").isKinematic());
}

TEST(TrapBridge, DropsWhoeverIsOnItWhenItOpens)
{
    for (const std::string kind : {"bridge", "drawbridge"}) {
        TrapLane lane("- {use: traps/" + kind + ", name: Trap, with: {closed: true}}", {.gap = 2});
        ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(-0.5f)));
        lane.HolderOf("Trap").Tap();
        EXPECT_TRUE(lane.RunUntilDead()) << kind;
    }
}

TEST(Drawbridge, IgnoresTapsInMidSwingAndLiesFlatAfterManySwings)
{
    TrapLane lane("- {use: traps/drawbridge, at: [0, 0, 5], with: {closed: true}}");
    const BridgeController& bridge = lane.Get<BridgeController>();
    // A swing gets 0.7 s in all. The bridge starts closed, so swings 0, 2, 4 and so on leave it
    // open and the odd ones closed; an accepted second tap would upset that.
    for (int swing = 0; swing < 12; ++swing) {
        lane.HolderOf("Drawbridge").Tap();
        lane.RunFor(0.1s);
        lane.HolderOf("Drawbridge").Tap();
        lane.RunFor(0.6s);
        ASSERT_TRUE(swing % 2 == 0 ? bridge.isOpen() : bridge.isClosed()) << "swing " << swing;
    }
    // The twelfth swing closes the bridge, so the plank must be back at no rotation and no offset.
    // Errors left by single swings would have added up by now.
    EXPECT_LT(Angle(lane.Object("InPlank").localRotation(), Quat()), 0.5f);
    EXPECT_TRUE(IsNear(lane.Object("InPlank").localPosition(), {}, 0.01f));
}

TEST(Drawbridge, StillRisesAtAFewFramesASecond)
{
    TrapLane lane("- {use: traps/drawbridge, at: [0, 0, 5]}");
    lane.RunFor(1s);
    lane.HolderOf("Drawbridge").Tap();
    // 30 frames of 1/12 s are 2.5 s of play in coarse steps.
    for (int frame = 0; frame < 30; ++frame)
        lane.RunFrame(1.0 / 12);
    EXPECT_TRUE(lane.Get<BridgeController>().isClosed());
}

TEST(Drawbridge, APlankWaitsWhileACreatureIsInItsWay)
{
    TrapLane lane("- {use: traps/drawbridge, at: [0, 0, 5]}");
    lane.RunFor(1s);
    // Kinematic, so that it stays where it is put instead of falling out of the plank's way.
    lane.walker().rigidBody()->SetKinematic(true);
    lane.walker().object().SetPosition({-0.6f, -1.3f, 5});
    lane.HolderOf("Drawbridge").Tap();
    lane.RunFor(1s);
    EXPECT_TRUE(lane.Get<RigidBody>("OutPlank").isKinematic());
    // An open plank has its forward axis pointing up, so a y near 1 means it has not set off.
    EXPECT_NEAR(lane.Object("InPlank").forward().y, 1, 0.02f);

    // No further tap follows: the plank must remember the first one and close once the way is
    // free.
    lane.walker().object().SetPosition({-3, 0, 0});
    lane.RunFor(1s);
    EXPECT_TRUE(lane.Get<BridgeController>().isClosed());
}

// A Zuplet that falls onto a rising plank and lies there must not leave the bridge deaf to taps.
TEST(Drawbridge, APlankThatWaitsForACreatureOnItsWayUpDropsAgainAtATap)
{
    TrapLane lane("- {use: traps/drawbridge, at: [0, 0, 5]}");
    const BridgeController& bridge = lane.Get<BridgeController>();
    lane.RunFor(1s);
    lane.HolderOf("Drawbridge").Tap();
    lane.RunFor(0.15s);
    const SceneObject& plank = lane.Object("InPlank");
    ASSERT_LT(plank.forward().y, 0.9f) << "the plank is not rising";
    lane.walker().rigidBody()->SetKinematic(true);
    // Puts the creature 0.9 behind the plank's RayStart, measured along the plank as it is tilted
    // at this moment.
    lane.walker().object().SetPosition(lane.Object("InPlank/RayStart").position() - plank.forward() * 0.9f);
    lane.RunFor(1s);
    ASSERT_LT(plank.forward().y, 0.9f) << "the plank did not wait";
    // Unlike a tap in mid-swing, one given while the plank waits has to count.
    lane.HolderOf("Drawbridge").Tap();
    lane.RunFor(1s);
    EXPECT_TRUE(bridge.isOpen());
    EXPECT_NEAR(plank.forward().y, 1, 0.02f);

    lane.walker().object().SetPosition({-3, 0, 0});
    lane.HolderOf("Drawbridge").Tap();
    lane.RunFor(1s);
    EXPECT_TRUE(bridge.isClosed());
}
