#include "hugepageallocator.h"

#include "platform/hugepages.h"

namespace Quillet {

namespace {

// From this size on a block is worth huge pages of its own: it spares 128 faults or more, for at
// most 1.5 MiB of slack. (The list's items for a full table, 32,767 of 32 bytes, come just under a
// megabyte.)
constexpr std::size_t largeBlock = std::size_t(512) << 10;

} // namespace

void *takeLargeBlock(std::size_t bytes)
{
    return bytes < largeBlock ? ::operator new(bytes) : takeHugePages(bytes);
}

void giveBackLargeBlock(void *block, std::size_t bytes)
{
    if (bytes < largeBlock)
        ::operator delete(block);
    else
        giveBackHugePages(block);
}

} // namespace Quillet
