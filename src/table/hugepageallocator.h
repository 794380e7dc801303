#pragma once

#include <cstddef>
#include <new>

namespace Quillet {

// Raw storage for a large array that is filled at once, such as the list's items for a whole
// table. Every 4 KiB page touched for the first time is a page fault, and on a virtual machine
// each costs far more than filling the page; a block of half a megabyte or more is therefore laid
// out on 2 MiB huge pages where the system offers them (one fault instead of 256). Smaller blocks
// come from the general heap.
void *takeLargeBlock(std::size_t bytes);
void giveBackLargeBlock(void *block, std::size_t bytes);

// A standard allocator over those blocks, for std::vector.
template <typename T> struct HugePageAllocator
{
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U> HugePageAllocator(const HugePageAllocator<U> &) {}

    T *allocate(std::size_t count)
    {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T *>(takeLargeBlock(count * sizeof(T)));
    }
    void deallocate(T *block, std::size_t count) { giveBackLargeBlock(block, count * sizeof(T)); }

    template <typename U> bool operator==(const HugePageAllocator<U> &) const { return true; }
};

} // namespace Quillet
