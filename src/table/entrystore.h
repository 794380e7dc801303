#pragma once

#include <cstddef>

namespace Quillet {

// Where the entries of every table live: a table read from a large file makes tens of thousands of
// small entries at once, and taking each from the general heap cost a page fault for every 64 of
// them on top of the allocation. The store hands out places from slabs laid out for few page
// faults and takes freed places back for the next entry. Builds under the address sanitizer use
// the general heap instead, so that a use after free of an entry is caught there.
void *takeEntryPlace(std::size_t size);
void giveBackEntryPlace(void *place);

} // namespace Quillet
