#include "sortentries.h"

#include "table/stringtable.h"

int compareKeys(QStringView a, QStringView b)
{
    // QStringView's case-sensitive comparison works on the code units as unsigned 16-bit numbers.
    return a.compare(b, Qt::CaseSensitive);
}

void sortEntries(StringTable &table, SortDirection direction)
{
    if (direction == SortDirection::Ascending)
        table.sortStable([](const StringEntry &later, const StringEntry &earlier) {
            return compareKeys(earlier.key, later.key) > 0;
        });
    else
        table.sortStable([](const StringEntry &later, const StringEntry &earlier) {
            return compareKeys(earlier.key, later.key) < 0;
        });
}
