#include "duplicatekeys.h"

#include "table/stringtable.h"

#include <QSet>
#include <QStringView>

namespace Quillet {

int removeDuplicateKeys(StringTable &table)
{
    // The views point into the keys of surviving entries, which outlive the set.
    QSet<QStringView> seen;
    seen.reserve(table.size());
    int removed = 0;
    table.rewind();
    while (StringEntry *entry = table.next()) {
        if (seen.contains(entry->key)) {
            // The cursor steps back to the predecessor, so the next call of next() skips nothing.
            table.removeCurrent();
            ++removed;
        } else {
            seen.insert(entry->key);
        }
    }
    return removed;
}

} // namespace Quillet
