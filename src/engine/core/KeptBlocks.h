#pragma once

#include <cstddef>

namespace detail {

/// Routines start and end by the dozen in play. What is made for each comes from blocks kept from one to the next,
/// sorted by size, rather than from the heap each time; a block larger than the kept sizes goes to the heap. What is
/// kept is as much as was ever in use at once.
void* TakeKeptBlock(std::size_t size);
void GiveBackKeptBlock(void* block, std::size_t size) noexcept;

/// Hands out storage from the kept blocks, as for `std::allocate_shared`.
template <class T>
struct KeptAllocator {
    using value_type = T;

    KeptAllocator() = default;
    template <class U>
    KeptAllocator(const KeptAllocator<U>&) noexcept
    {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeKeptBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { GiveBackKeptBlock(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const KeptAllocator<U>&) const noexcept
    {
        return true;
    }
};

}  // namespace detail
