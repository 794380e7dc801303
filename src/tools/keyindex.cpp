#include "keyindex.h"

#include "table/stringtable.h"

namespace Quillet {

KeyIndex::KeyIndex(const StringTable &table)
{
    firstOfKey.reserve(table.size());
    for (const StringEntry &entry : table.entries()) {
        if (!firstOfKey.contains(entry.key))
            firstOfKey.insert(entry.key, &entry);
    }
}

bool KeyIndex::isFirst(const StringEntry &entry) const
{
    return find(entry.key) == &entry;
}

} // namespace Quillet
