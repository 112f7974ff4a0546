/*
 * Sets up eight phone-worked traps for four players, takes a screenshot and counts the pixels near
 * each player's colour. The camera looks down on the whole group.
 */
#include "TrapLane.h"
#include "controllers/PlayerColors.h"
#include "controllers/ServerInputManager.h"
#include "engine/ui/UiCanvas.h"
#include "support/Screenshot.h"

TEST(TrapLook, EveryPlayersColourStandsOutOnTheScreen)
{
    // Controls 0 to 3 all appear, so each player has at least one trap in view.
    TrapLane lane("- {use: traps/block_vertical, at: [-3, 0, 0], with: {control: 0, raised: true}}\n"
                  "- {use: traps/door, at: [0, 0, 0], with: {control: 1}}\n"
                  "- {use: traps/block, at: [3, 0, 0], with: {control: 2}}\n"
                  "- {use: traps/jump_block, at: [4.5, 0, 0]}\n"
                  "- {use: traps/bridge, at: [-5, 0, -4], with: {control: 3}}\n"
                  "- {use: traps/drawbridge, at: [-1.5, 0, -4], with: {control: 2, closed: true}}\n"
                  "- {use: traps/block_sliding, at: [3.5, 0, -4], with: {control: 0}}\n"
                  "- {use: traps/block_lift, at: [1, 0, 4], with: {control: 3, raised: true}}\n"
                  "- {at: [-4, 9, -15], rotate: [31, 15, 0], Camera: {order: 5}, PostProcess: {}}",
                  {.gap = 1, .spawnTime = 2, .players = 4});
    lane.RunFor(3s);
    lane.HolderOf("Door").Tap();
    lane.RunFor(0.15s);

    // The interface is hidden so that colours on it can't be counted as a trap's. A frame must
    // pass before the picture shows it gone.
    for (const auto& canvas : Scenes::FindAll<UiCanvas>())
        canvas->object().SetActive(false);
    lane.RunFrame();

    const Screenshot shot;
    shot.Save("traps");
    for (const Color colour : ServerInputManager::instance->playerColors->ClientColors())
        EXPECT_GT(shot.Count(colour, 0.12f), 500);
}
