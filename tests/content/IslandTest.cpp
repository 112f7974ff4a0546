/*
 * Builds a small level from YAML with a walkway along z = 0, a hut, a raised island and a wooded
 * one, then reads back which tiles got a post. One probe tile for each reason to plant or to leave
 * bare is compared with that set.
 */
#include "support/game/TestParty.h"

namespace {

TEST(Island, ScattersOnlyWhereNothingIsTouchedOrHidden)
{
    TestParty party(Players{2});
    party.WriteContent("fixtures/wood.yaml", R"(
use: fixtures/level
set:
  World:
    children:
      - {use: traps/tube_start, name: Start, at: [-12, 0, 0]}
      - {use: traps/tube_exit, name: Exit, at: [12, 0, 0]}
      - Walkway: {points: [Start, Exit]}
      - {name: Hut, at: [5, 1, 3], MeshRenderer: {box: 3}}
      - {at: [0, 2, 0], Island: {style: islands/move, density: 0, tiles: [[-6, 3, -5, 4]]}}
      - name: Wood
        Island:
          style: {like: islands/move, scatter: [{every: 1, MeshRenderer: {box: [0.3, 2, 0.3], at: [0, 1, 0]}}]}
          tiles: [[-8, -6, 8, 4]]
          holes: [[0, 4, 1, 4]]
)");
    party.StartLevel("fixtures/wood");

    std::set<std::pair<int, int>> planted;
    // Positions are rounded to whole tiles so that float error cannot make a lookup miss.
    for (const auto& post : party.Object("Wood/Ground").children())
        planted.emplace(RoundToInt(post->position().x), RoundToInt(post->position().z));

    struct Case {
        int x, z;
        bool isPlanted;
        const char* where;
    };
    // Tiles read as x, z to x, z: the raised island spans x -6 to -5 and z 3 to 4, hence the bare
    // probe at -5, 3.
    for (const auto& [x, z, isPlanted, where] : {Case{0, 2, true, "behind the path"},
                                                 {0, 0, false, "on the path"},
                                                 {0, -2, false, "between the path and the camera"},
                                                 {0, -6, true, "below the line of sight"},
                                                 {5, 3, false, "in the hut"},
                                                 {-5, 3, false, "under the upper island"},
                                                 {0, 4, false, "in the hole"}})
        EXPECT_EQ(planted.contains({x, z}), isPlanted) << where;
}

}  // namespace
