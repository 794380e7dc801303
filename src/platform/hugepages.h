#pragma once

#include <cstddef>

namespace Quillet {

// The size of a transparent huge page on the hosts this runs on.
inline constexpr std::size_t hugePageSize = std::size_t(2) << 20;

// Raw memory in whole huge pages, aligned to one and advised to be backed by huge pages where the
// system offers them (one page fault instead of 512); elsewhere plain memory that works the same.
// Throws std::bad_alloc when there is none. `bytes` is rounded up to whole huge pages.
void *takeHugePages(std::size_t bytes);
void giveBackHugePages(void *block);

// Advises the system to back the memory at `start` with huge pages; only advice, which a system
// without them ignores. `start` must lie on a page boundary.
void adviseHugePages(void *start, std::size_t bytes);

} // namespace Quillet
