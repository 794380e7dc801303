#pragma once

#include <memory>
#include <vector>

namespace Quillet {

class StringEntry;
class StringTable;

// Takes out every entry whose key (compared code unit for code unit) repeats the key of an entry
// before it: the first entry of each key stays with its value, the survivors keep their order.
// One walk with a set of the keys seen, so it takes linear time. Returns the entries taken out,
// in table order, still whole, so that an undo can put them back; the cursor ends on the last
// entry.
std::vector<std::unique_ptr<StringEntry>> takeDuplicateKeys(StringTable &table);

// The same, destroying what it takes out; returns how many entries that was.
int removeDuplicateKeys(StringTable &table);

} // namespace Quillet
