#include "keyindex.h"

#include "table/stringtable.h"

namespace Quillet {

KeyIndex::KeyIndex(const StringTable &table)
{
    firstOfKey.reserve(table.size());
    int number = 0;
    for (const StringEntry &entry : table.entries()) {
        ++number;
        if (!firstOfKey.contains(entry.key))
            firstOfKey.insert(entry.key, {&entry, number});
    }
}

bool KeyIndex::isFirst(const StringEntry &entry) const
{
    return find(entry.key) == &entry;
}

} // namespace Quillet
