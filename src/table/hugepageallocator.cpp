#include "hugepageallocator.h"

#include <cstdlib>

#include <sys/mman.h>

namespace Quillet {

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;
// From this size on a block is worth huge pages of its own: it spares 128 faults or more, for at
// most 1.5 MiB of slack. (The list's items for a full table, 32,767 of 32 bytes, come just under a
// megabyte.)
constexpr std::size_t largeBlock = std::size_t(512) << 10;

std::size_t inHugePages(std::size_t bytes)
{
    return (bytes + hugePage - 1) & ~(hugePage - 1);
}

} // namespace

void *takeLargeBlock(std::size_t bytes)
{
    if (bytes < largeBlock)
        return ::operator new(bytes);
    void *block = std::aligned_alloc(hugePage, inHugePages(bytes));
    if (!block)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only advice: where the system has no huge pages the block works the same, page by page.
    madvise(block, inHugePages(bytes), MADV_HUGEPAGE);
#endif
    return block;
}

void giveBackLargeBlock(void *block, std::size_t bytes)
{
    if (bytes < largeBlock)
        ::operator delete(block);
    else
        std::free(block);
}

} // namespace Quillet
