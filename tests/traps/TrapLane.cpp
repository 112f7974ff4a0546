/*
 * Builds a level file from the pieces under test, starts it and keeps hold of the first Zuplet,
 * which the conditions and helpers then act on. The constructor returns only when the level is in
 * play and that Zuplet exists.
 */
#include "TrapLane.h"

#include "creatures/paths/PathFinder.h"

#include <fmt/core.h>

#include <sstream>

namespace {

constexpr Duration kLongEnoughToCross = 16s;

std::string Walkway(const LaneShape& shape)
{
    if (shape.gap == 0)
        return "- Walkway: {points: [TubeStart, TubeExit]}";
    // Both ends lie half a tile beyond the gap. With a gap of 3 and an exit height of 2, the near
    // part ends at [-2, 0, 0] and the far one starts at [2, 2, 0].
    return fmt::format("- Walkway: {{points: [TubeStart, [-{0}, 0, 0]], branches: [[[{0}, {1}, 0], TubeExit]]}}",
                       shape.gap / 2 + 0.5f, shape.exitHeight);
}

std::string Describe(std::string_view pieces, const LaneShape& shape)
{
    std::string objects = fmt::format("- {{use: traps/tube_start, at: [-6, 0, 0]}}\n"
                                      "- {{use: traps/tube_exit, at: [6, {}, 0]}}\n"
                                      "- {{use: traps/volumes/kill, at: [0, -7, 0]}}\n{}\n",
                                      shape.exitHeight, pieces);
    objects += Walkway(shape);

    std::string level = fmt::format(
        "use: fixtures/level\nZupletsLevel: {{_spawnTime: {}}}\nset:\n  World:\n    children:\n", shape.spawnTime);
    // Every line is indented by six spaces to sit under `children`, also those of pieces that span
    // several lines.
    std::istringstream lines(objects);
    for (std::string line; std::getline(lines, line);)
        level += "      " + line + "\n";
    return level;
}

}  // namespace

TrapLane::TrapLane(std::string_view pieces, LaneShape shape) : TestParty(Players{shape.players})
{
    WriteContent("lane.yaml", Describe(pieces, shape));
    StartLevel("lane");
    RunUntilPlaying();
    first = FirstWalker();
}

std::function<bool()> TrapLane::WalkerPasses(float x) const
{
    return [this, x] { return first->position().x >= x; };
}

bool TrapLane::RunUntilRescued()
{
    return RunUntil([this] { return Rescued() > 0; }, kLongEnoughToCross);
}

bool TrapLane::RunUntilDead()
{
    return RunUntil([this] { return Dead() > 0; }, kLongEnoughToCross);
}

void TrapLane::Throw(Vec3 from, Vec3 velocity)
{
    // A failed assertion leaves only this function, and the calling test goes on.
    ASSERT_TRUE(RunUntil(WalkerPasses(-5.5f)));
    first->object().SetPosition(from);
    first->currentState().jump(velocity);
}

void TrapLane::Place(Character& creature, Vec3 position, Vec3 facing)
{
    creature.object().SetPose(position, Quat::LookRotation(facing));
    creature.pathFinder()->StopWalking();
    creature.pathFinder()->lookIn(facing);
}

Holder TrapLane::ImpostorFor(std::string_view trap)
{
    const Holder holder = HolderOf(trap);
    // Keeps the holder's control but takes another phone, so the lane needs at least two players.
    return {&holder.phone == &phone(0) ? phone(1) : phone(0), holder.control};
}
