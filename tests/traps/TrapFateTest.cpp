#include "TrapLane.h"
#include "engine/animation/Animator.h"

#include <fmt/core.h>

namespace {

/// A trap that keeps a Zuplet from the exit until it is tapped.
struct Obstacle {
    std::string name;
    LaneShape shape;
    bool isDeadly;
    /// Where the Zuplet is when the tap has to come.
    float tapAt;
};

void PrintTo(const Obstacle& obstacle, std::ostream* out)
{
    // A test's name takes no slash, so a prototype goes by its file's name.
    *out << obstacle.name.substr(obstacle.name.rfind('/') + 1);
}

class TrapFate : public testing::TestWithParam<Obstacle> {
protected:
    TrapLane lane{fmt::format("- {{use: traps/{}, name: Trap}}", GetParam().name), GetParam().shape};
};

}  // namespace

TEST_P(TrapFate, ItsHoldersTapGetsAZupletThrough)
{
    for (const auto& animator : Scenes::FindAll<Animator>())
        animator->CheckTargets();
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(GetParam().tapAt)));
    lane.HolderOf("Trap").Tap();
    EXPECT_TRUE(lane.RunUntilRescued()) << ToString(lane.walker().position());
    EXPECT_EQ(lane.Dead(), 0);
}

TEST_P(TrapFate, AnotherPlayersTapDoesNot)
{
    ASSERT_TRUE(lane.RunUntil(lane.WalkerPasses(GetParam().tapAt)));
    lane.ImpostorFor("Trap").Tap();
    EXPECT_FALSE(lane.RunUntilRescued());
    EXPECT_EQ(lane.Dead(), GetParam().isDeadly ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Templates, TrapFate,
                         testing::Values(Obstacle{"door", {.gap = 1}, false, -3},
                                         Obstacle{"bridge", {.gap = 2}, true, -2},
                                         Obstacle{"drawbridge", {.gap = 2}, true, -2}, Obstacle{"block", {}, false, -3},
                                         Obstacle{"block_vertical", {}, false, -3},
                                         Obstacle{"block_lift", {.gap = 2, .exitHeight = 2}, false, -0.5f},
                                         Obstacle{"block_sliding", {.gap = 5}, false, -1.2f}),
                         testing::PrintToStringParamName());
