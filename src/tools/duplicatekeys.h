#pragma once

namespace Quillet {

class StringTable;

// Deletes every entry whose key (compared code unit for code unit) repeats the key of an entry
// before it: the first entry of each key survives with its value, the survivors keep their order.
// One walk with a set of the keys seen, so it takes linear time. Returns how many were deleted;
// the cursor ends on the last entry.
int removeDuplicateKeys(StringTable &table);

} // namespace Quillet
