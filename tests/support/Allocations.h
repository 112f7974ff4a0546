#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

/// Counts what `operator new` hands out on the calling thread while `work` runs. The engine and the game allocate
/// through it; the graphics driver and the sound library allocate with malloc, and so are left out.
template <class Work>
std::size_t AllocationsDuring(const Work& work);

/// Runs `work` without counting what it allocates, for what would run on another thread in play.
template <class Work>
void UncountedDuring(const Work& work);

/// With ZUPLETS_BENCH_ALLOCATIONS=file, the stacks of what is counted go to that file.
bool IsWritingAllocationStacks();
/// Writes a line there that starts with `@` and goes on with `text`, after the stacks written so far, so that they can
/// be told apart by frame or by scene.
void MarkAllocationStacks(std::string_view text);

namespace detail {

struct AllocationCount {
    bool isCounting = false;
    std::size_t count = 0;
};
AllocationCount& ThisThreadsAllocations();

}  // namespace detail

template <class Work>
std::size_t AllocationsDuring(const Work& work)
{
    detail::AllocationCount& allocations = detail::ThisThreadsAllocations();
    const std::size_t before = allocations.count;
    const bool wasCounting = allocations.isCounting;
    allocations.isCounting = true;
    work();
    allocations.isCounting = wasCounting;
    return allocations.count - before;
}

template <class Work>
void UncountedDuring(const Work& work)
{
    detail::AllocationCount& allocations = detail::ThisThreadsAllocations();
    const bool wasCounting = std::exchange(allocations.isCounting, false);
    work();
    allocations.isCounting = wasCounting;
}
