#include "duplicatekeys.h"

#include "table/stringtable.h"

#include <QSet>
#include <QStringView>

namespace Quillet {

std::vector<std::unique_ptr<StringEntry>> takeDuplicateKeys(StringTable &table)
{
    // The views point into the keys of surviving entries, which outlive the set.
    QSet<QStringView> seen;
    seen.reserve(table.size());
    std::vector<std::unique_ptr<StringEntry>> taken;
    table.rewind();
    while (StringEntry *entry = table.next()) {
        if (seen.contains(entry->key)) {
            // The cursor steps back to the predecessor, so the next call of next() skips nothing.
            taken.push_back(table.detachCurrent());
        } else {
            seen.insert(entry->key);
        }
    }
    return taken;
}

int removeDuplicateKeys(StringTable &table)
{
    return int(takeDuplicateKeys(table).size());
}

} // namespace Quillet
