#pragma once

#include "support/TestWorld.h"

/// A test that runs once for each level that the worlds list.
class ShippedLevel : public testing::TestWithParam<std::string> {
protected:
    /// The first level of the game, which is allowed to be more forgiving than the rest.
    bool IsFirst() const;
    /// In the first world a stray tap may cost little, and every window is wide.
    bool IsInFirstWorld() const;
};

/// Every shipped level has this many controls.
inline constexpr int kShippedControls = 4;

/// A test that runs once for each level and each of its controls. A check that plays a level once for every control
/// is split so, since one test is never spread over the processors and under the sanitizers that took minutes.
class ShippedLevelControl : public testing::TestWithParam<std::tuple<std::string, int>> {
protected:
    const std::string& level() const { return std::get<0>(GetParam()); }
    int control() const { return std::get<1>(GetParam()); }
};

/// The levels of every world, by world, in the order of play.
const std::vector<std::vector<std::string>>& ListedWorlds();

/// The levels of the first world.
std::vector<std::string> FirstWorldLevels();
