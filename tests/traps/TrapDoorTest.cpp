/*
 * Opens and shuts doors around a walker, and checks when the door counts as closed, what its lamp
 * shows and where a walker turns back. A door told to shut waits while a creature is in the
 * doorway, so the tests tap with the walker close by and then let it leave, or make it vanish.
 */
#include "traps/doors/TrapDoor.h"
#include "creatures/paths/PathFinder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include "TrapLane.h"

TEST(TrapDoor, WaitsForTheDoorwayToClearBeforeItShuts)
{
    TrapLane lane("- {use: traps/door, with: {open: true}}", {.gap = 1});
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(-0.4f)));
    lane.HolderOf("Door").Tap();

    ASSERT_TRUE(lane.RunUntil([&] { return lane.Get<TrapDoor>().isClosed(); }));
    // The tap came at -0.4, yet the door shut only when the walker was about 0.65 past the middle.
    EXPECT_NEAR(lane.walker().position().x, 0.65f, 0.1f);
    EXPECT_FALSE(lane.Object("Doorway").activeSelf());
    EXPECT_TRUE(lane.RunUntilRescued());
}

TEST(TrapDoor, IsNotHeldOpenByACreatureThatIsGone)
{
    // Three ways to be gone without walking out: crushed, removed from the level, or switched off
    // as an object.
    const std::function<void(ZupletPS4&)> ends[] = {
        [](ZupletPS4& zuplet) { zuplet.OnCrushed(5); },
        [](ZupletPS4& zuplet) { zuplet.OnGoingToBeRemoved(true, false, false); },
        [](ZupletPS4& zuplet) { zuplet.object().SetActive(false); },
    };
    for (const auto& end : ends) {
        TrapLane lane("- {use: traps/door, with: {open: true}}", {.gap = 1});
        ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(-0.4f)));
        lane.HolderOf("Door").Tap();
        lane.RunFrames(3);
        // The door must still be waiting here, or its closing below would prove nothing about the
        // creature's end.
        ASSERT_FALSE(lane.Get<TrapDoor>().isClosed());

        end(lane.walker());
        lane.RunFrames(3);
        EXPECT_TRUE(lane.Get<TrapDoor>().isClosed());
    }
}

TEST(TrapDoor, InHoldModeFollowsTheButton)
{
    TrapLane lane("- {use: traps/door, name: Plain, at: [2, 0, 5], with: {oneTap: false}}\n"
                  "- {use: traps/door, name: Inverse, at: [4, 0, 5], with: {oneTap: false, open: true}}");
    // Its lamp says which it is, red for shut and green for open, once the leaf has moved.
    const auto looksShut = [&](std::string_view door) {
        const Color lamp = lane.Get<MeshRenderer>(fmt::format("{}/Model/Lamp", door)).material()->color();
        EXPECT_GT(std::abs(lamp.r - lamp.g), 0.4f) << door;
        return lamp.r > lamp.g;
    };
    // Holding for two rounds shows that the door follows the button's state and doesn't toggle
    // with each press.
    for (const bool held : {false, true, true, false}) {
        lane.HolderOf("Plain").Press(held);
        lane.RunFor(0.4s);
        EXPECT_EQ(lane.Get<TrapDoor>("Plain").isClosed(), !held);
        EXPECT_EQ(lane.Get<TrapDoor>("Inverse").isClosed(), held);
        EXPECT_EQ(looksShut("Plain"), !held);
        EXPECT_EQ(looksShut("Inverse"), held);
    }
}

TEST(TrapDoor, TurnsAWalkerBackShortOfItsMiddle)
{
    // Levels are laid out by these distances, which the page on traps gives.
    TrapLane lane("- {use: traps/door}", {.gap = 1});
    // Zero stands for not turned yet, which works because the walker turns at a negative x. The
    // run ends once it has walked back half a tile from its closest point.
    float startsTurning = 0;
    float closest = -10;
    ASSERT_TRUE(lane.RunUntil([&] {
        const float x = lane.walker().position().x;
        if (startsTurning == 0 && lane.walker().pathFinder()->turning)
            startsTurning = x;
        closest = std::max(closest, x);
        return x < closest - 0.5f;
    }));
    // Its box reaches 1 ahead, and the barrier's face is 0.18 from the middle. It turns on the spot.
    EXPECT_NEAR(startsTurning, -1.17f, 0.02f);
    EXPECT_NEAR(closest, startsTurning, 0.01f);
}
