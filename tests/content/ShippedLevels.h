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

/// The levels of the first world.
std::vector<std::string> FirstWorldLevels();
