/*
 * Allocates with aligned operator new at a size rounded up to whole huge pages, then advises huge
 * pages on Linux. Only a block from takeHugePages may go to giveBackHugePages, because the aligned
 * delete must match the aligned new.
 */
#include "hugepages.h"

#include <QtGlobal>

#include <cstdlib>
#include <new>

#if defined(Q_OS_LINUX) && !defined(QUILLET_PORTABLE_PLATFORM)
#include <sys/mman.h>
#endif

namespace Quillet {

namespace {

std::size_t inHugePages(std::size_t bytes)
{
    // This works because hugePageSize is a power of two: 1 byte gives 2 MiB, 2 MiB plus 1 gives 4
    // MiB, and 0 stays 0.
    return (bytes + hugePageSize - 1) & ~(hugePageSize - 1);
}

} // namespace

void *takeHugePages(std::size_t bytes)
{
    const std::size_t size = inHugePages(bytes);
    void *block = ::operator new(size, std::align_val_t(hugePageSize));
    adviseHugePages(block, size);
    return block;
}

void giveBackHugePages(void *block)
{
    ::operator delete(block, std::align_val_t(hugePageSize));
}

void adviseHugePages([[maybe_unused]] void *start, [[maybe_unused]] std::size_t bytes)
{
#if defined(Q_OS_LINUX) && !defined(QUILLET_PORTABLE_PLATFORM) && defined(MADV_HUGEPAGE)
    // The result is ignored, since this is only advice.
    madvise(start, bytes, MADV_HUGEPAGE);
#endif
}

} // namespace Quillet
