#include "engine/core/KeptBlocks.h"

#include <array>
#include <mutex>
#include <new>

namespace {

/// The freed blocks of each size, linked through their first bytes.
class KeptBlocks {
public:
    static constexpr std::size_t kStep = 64, kLargest = 2048;

    /// The address sanitizer watches each block on its own, which keeping them would hide from it.
    static bool IsKept(std::size_t size)
    {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
        return false;
#endif
#endif
        return size > 0 && size <= kLargest;
    }

    void* Take(std::size_t size)
    {
        {
            const std::scoped_lock lock(mutex);
            if (Free* block = freed[Slot(size)]) {
                freed[Slot(size)] = block->next;
                return block;
            }
        }
        return ::operator new(Slot(size) * kStep);
    }

    void GiveBack(void* block, std::size_t size) noexcept
    {
        const std::scoped_lock lock(mutex);
        Free*& first = freed[Slot(size)];
        first = ::new (block) Free{first};
    }

private:
    struct Free {
        Free* next;
    };

    static std::size_t Slot(std::size_t size) { return (size + kStep - 1) / kStep; }

    std::mutex mutex;
    std::array<Free*, kLargest / kStep + 1> freed{};
};

/// Never destroyed, since blocks may be given back while the program's other statics are.
KeptBlocks& Blocks()
{
    static KeptBlocks* const blocks = new KeptBlocks;
    return *blocks;
}

}  // namespace

void* detail::TakeKeptBlock(std::size_t size)
{
    return KeptBlocks::IsKept(size) ? Blocks().Take(size) : ::operator new(size);
}

void detail::GiveBackKeptBlock(void* block, std::size_t size) noexcept
{
    if (KeptBlocks::IsKept(size))
        Blocks().GiveBack(block, size);
    else
        ::operator delete(block);
}
