/*
 * Checks the tile grid that agents wander on: where its tiles lie, which count as free beside
 * agents and booked tiles, how paths are found and how many agents walk at once. Each test first
 * calls Lay, since Stand, At and Path all use the grid it makes. Tiles are addressed by row, then
 * column.
 */
#include "frontend/hub/grid/TiledNavMesh.h"
#include "frontend/hub/grid/TiledNavMeshWander.h"
#include "support/TestWorld.h"

namespace {

class TileGrid : public testing::Test {
protected:
    void Lay(int rows, int columns, std::string_view fields = "{}")
    {
        grid = world.Add(fmt::format("- {{at: [1, 5, 2], TiledNavMesh: {}}}", fields))->GetComponent<TiledNavMesh>();
        grid->Init(rows, columns);
    }

    /// With no areas on the grid, it only goes to nearby targets, and only once `_numAttemptByProbability` is 0.
    TiledNavMeshWander& Stand(int row, int column, std::string_view fields = "{}")
    {
        const auto object = world.Add(fmt::format("- {{PositionInterpolator: {{}}, RotationInterpolator: {{}}, "
                                                  "Animator: {{}}, TiledNavMeshWander: {}}}",
                                                  fields));
        TiledNavMeshWander& agent = *object->GetComponent<TiledNavMeshWander>();
        agent.Init(grid, ZupletShape::Square);
        // Coordinates off the grid, such as the (-1, -1) used below, leave the agent without a
        // tile.
        agent.SetInitialTile(grid->GetTile(row, column));
        return agent;
    }

    TiledNavMeshTile& At(int row, int column) { return *grid->GetTile(row, column); }
    TileList Path(TiledNavMeshAgent& agent, int row, int column)
    {
        // The target comes first and the start second. The path returned includes the start, and
        // holds nothing else when the target can't be reached.
        return grid->GetPathToTarget(&At(row, column), agent.currTile(), agent);
    }

    TestWorld world;
    Ref<TiledNavMesh> grid;
};

TEST_F(TileGrid, IsCentredOnItsObjectAtHeightZero)
{
    Lay(12, 20);
    // Tiles are 0.5 wide: 20 columns centred on x = 1 begin at -4, so the first centre is -3.75.
    // The 12 rows centred on z = 2 begin at -1, giving -0.75. The object's height of 5 is ignored.
    EXPECT_TRUE(IsNear(At(0, 0).position(), {-3.75f, 0, -0.75f}));
    EXPECT_TRUE(IsNear(At(11, 19).position(), {5.75f, 0, 4.75f}));
    EXPECT_EQ(grid->GetTileByPosition({-3.1f, 9, -0.9f}), &At(0, 1));
    EXPECT_EQ(grid->GetTileByPosition({-4.1f, 0, 0}), nullptr);
}

TEST_F(TileGrid, AgentsKeepApartByTheSmallerWidthAndObstaclesBlockOnlyThemselves)
{
    Lay(9, 9);
    Stand(4, 4, "{_pathWidth: 2}");
    TiledNavMeshWander& narrow = Stand(0, 0);
    grid->BookRect(At(8, 7), At(8, 8));

    // Two columns from the wide agent is far enough for the narrow one, though the wide one's own
    // width is 2; the diagonal neighbour is too close.
    EXPECT_TRUE(grid->IsFreeAround(At(4, 2), narrow));
    EXPECT_FALSE(grid->IsFreeAround(At(3, 3), narrow));
    EXPECT_TRUE(grid->IsFreeAround(At(7, 8), narrow));
    EXPECT_FALSE(grid->IsFreeAround(At(8, 8), narrow));
    EXPECT_EQ(grid->GetRandomFreeTile(7, 8, 6, 8, 1), nullptr);

    narrow.newPath = {&At(0, 1), &At(1, 0)};
    EXPECT_EQ(narrow.GetNextTile(At(0, 0)).tile, &At(1, 1));
}

TEST_F(TileGrid, APathSqueezesBetweenTwoAgentsButNotThroughOne)
{
    Lay(2, 2);
    TiledNavMeshAgent& walker = Stand(0, 0, "{_pathWidth: 0}");
    TiledNavMeshAgent& first = Stand(0, 1, "{_pathWidth: 0}");
    Stand(1, 0, "{_pathWidth: 0}");
    EXPECT_EQ(Path(walker, 1, 1), (TileList{&At(0, 0), &At(1, 1)}));

    // Now the first agent holds both corners, so the diagonal would cut through a single agent.
    grid->BookTile(1, 0, first);
    EXPECT_EQ(Path(walker, 1, 1), TileList{&At(0, 0)});
}

TEST_F(TileGrid, ASearchGivesUpAfterFiftySteps)
{
    Lay(1, 60);
    TiledNavMeshAgent& walker = Stand(0, 0);
    // The start counts: column 49 makes a path of 50 tiles, and column 50 would need 51.
    EXPECT_EQ(Path(walker, 0, 49).size(), 50u);
    EXPECT_EQ(Path(walker, 0, 50).size(), 1u);
}

TEST_F(TileGrid, OnlySoManyWalkAtOnceAndStoppingGivesTheWayBack)
{
    Lay(10, 30, "{_maxZupletsWalingAtTheSameTime: 1}");
    const std::array agents{&Stand(5, 2, "{_numAttemptByProbability: 0}"),
                            &Stand(5, 27, "{_numAttemptByProbability: 0}")};
    std::array<bool, 2> hasWalked{};
    for (int frame = 0; frame < 60 * 120; ++frame) {
        world.RunFrame();
        ASSERT_TRUE(agents[0]->pathTiles().empty() || agents[1]->pathTiles().empty());
        for (int i : {0, 1})
            hasWalked[i] |= !agents[i]->pathTiles().empty();
    }
    EXPECT_EQ(hasWalked, (std::array{true, true}));

    ASSERT_TRUE(world.RunUntil([&] { return agents[0]->pathTiles().size() > 2; }, 300s));
    agents[0]->Stop();
    agents[1]->Stop();
    // Of 300 tiles, each stopped agent still holds the one it stands on.
    EXPECT_EQ(grid->freeTiles().size(), 298u);
    EXPECT_TRUE(grid->CanWalk());
    // Takes the only place by hand. Had stopping the idle agent lowered the count below zero, a
    // place would still be left.
    grid->OnAgentStartWalking();
    EXPECT_FALSE(grid->CanWalk()) << "stopping an idle agent must not count";
}

TEST_F(TileGrid, AnAgentWithoutATileStaysPut)
{
    Lay(4, 4);
    world.ExpectError("could not found a free tile");
    TiledNavMeshAgent& lost = Stand(-1, -1, "{_numAttemptByProbability: 0}");
    world.RunFor(3s);
    EXPECT_TRUE(IsNear(lost.position(), Vec3::Zero()));
    EXPECT_EQ(grid->freeTiles().size(), 16u);
}

}  // namespace
