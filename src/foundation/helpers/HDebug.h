#pragma once

#include "engine/math/Color.h"

#include <string_view>

inline namespace Helpers {
namespace HDebug {

inline constexpr Color ps4LogErrorColor{0.8f, 0.8f, 1, 1};

/// A `while` loop that gives up after `maxIterations`. Gives the number of rounds that it ran.
template <class Body, class Condition>
int TryLoop(Body loopBody, Condition condition, int maxIterations)
{
    int rounds = 0;
    for (; condition() && rounds < maxIterations; ++rounds)
        loopBody();
    return rounds;
}

void LogErrorColor(std::string_view msg, Color color);
inline void LogPS4ErrorColor(std::string_view msg)
{
    LogErrorColor(msg, ps4LogErrorColor);
}
/// A place for a breakpoint.
inline void FreezeTime() {}

}  // namespace HDebug
}  // namespace Helpers
