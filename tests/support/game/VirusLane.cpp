/*
 * Builds a level's YAML from a fixed lane and the caller's pieces, writes it as lane.yaml, then
 * starts it and runs until play begins, so that a constructed object is ready to use.
 */
#include "support/game/VirusLane.h"

#include "support/Screenshot.h"

#include <fmt/core.h>

#include <sstream>

VirusLane::VirusLane(std::string_view pieces, Shape shape) : TestParty(Players{shape.players})
{
    std::string level = fmt::format(R"(
use: fixtures/level
ZupletsLevel: {{_spawnTime: {}}}
set:
  World:
    children:
      - {{use: traps/tube_start, name: Start, at: [-6, 0, 0]}}
      - {{use: traps/tube_exit, name: Exit, at: [12, 0, 0]}}
      - {{use: traps/volumes/kill, at: [0, -7, 0]}}
      - {{Walkway: {{points: [Start, [-4, 0, 0], [10, 0, 0], Exit]}}}}
)",
                                    shape.spawnTime);
    std::istringstream lines{std::string(pieces)};
    // Six spaces of indent make a piece an item of the World's `children` list above.
    for (std::string line; std::getline(lines, line);)
        level += "      " + line + "\n";

    WriteContent("lane.yaml", level);
    StartLevel("lane");
    RunUntilPlaying();
}

void VirusLane::Photograph(const std::string& name) const
{
    Screenshot().Save(name);
}
