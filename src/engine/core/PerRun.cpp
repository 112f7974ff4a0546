/*
 * Keeps the resets of a run on a stack.
 */
#include "engine/core/PerRun.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void detail::AtEndOfRun(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

void detail::EndRun()
{
    while (!Resets().empty()) {
        // Taken off the stack before it runs, since a reset may register another, which the loop
        // then runs too.
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}
