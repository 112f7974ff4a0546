/*
 * Replaces the global operator new and delete so that a thread can count what it allocates. The
 * forms of new go through Allocate, which adds to the calling thread's counter while counting is
 * on and, if asked, writes the call stack to a file. The forms of delete go straight to free,
 * since the memory comes from malloc or aligned_alloc.
 */
#include "support/Allocations.h"

#include "support/PhoneSide.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace {

thread_local detail::AllocationCount allocations;

/// With ZUPLETS_BENCH_ALLOCATIONS=file, the call stack of every allocation counted goes to that file, one line for
/// each return address and a blank line after each stack, to find where they come from.
int StackFile()
{
    // A static local, so the variable is read and the file opened and truncated on the first call
    // only; -1 means that no stacks are wanted.
    static const int file = [] {
        const char* name = std::getenv("ZUPLETS_BENCH_ALLOCATIONS");
        return name ? open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    }();
    return file;
}

void WriteStack()
{
    // Of a deeper stack only the innermost 32 addresses are kept.
    void* stack[32];
    // backtrace may allocate the first time, which must not be counted again.
    allocations.isCounting = false;
    const int depth = backtrace(stack, 32);
    backtrace_symbols_fd(stack, depth, StackFile());
    allocations.isCounting = true;
    [[maybe_unused]] const auto written = write(StackFile(), "\n", 1);
}

void* Allocate(std::size_t size, std::size_t alignment = 0)
{
    // What a test's phone does would be done on the phone.
    if (allocations.isCounting && !PhoneSide::isActive()) {
        ++allocations.count;
        if (StackFile() >= 0)
            WriteStack();
    }
    // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become (100 + 63) & ~63 =
    // 128. malloc(0) may return null, which would look like a failure below, so it is asked for
    // one byte.
    void* memory = alignment > alignof(std::max_align_t)
                       ? std::aligned_alloc(alignment, (size + alignment - 1) & ~(alignment - 1))
                       : std::malloc(size ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

}  // namespace

bool IsWritingAllocationStacks()
{
    return StackFile() >= 0;
}

void MarkAllocationStacks(std::string_view text)
{
    if (!IsWritingAllocationStacks())
        return;
    [[maybe_unused]] auto written = write(StackFile(), "@", 1);
    written = write(StackFile(), text.data(), text.size());
    written = write(StackFile(), "\n\n", 2);
}

// Hands out a reference, so the caller switches and resets the counter of its own thread and
// leaves the others alone.
detail::AllocationCount& detail::ThisThreadsAllocations()
{
    return allocations;
}

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // An exception that left a noexcept function would end the program, so failure becomes null
    // here.
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
