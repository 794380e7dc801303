#include "sortentries.h"

#include "table/stringtable.h"

#include <algorithm>
#include <vector>

namespace Quillet {

namespace {

// An entry with the first four code units of its key packed into one number, most significant
// first and padded with zeros, and the key's units and length at hand: comparing two prefixes
// orders the keys exactly as their first four units do, and when they agree the keys are compared
// straight from their units, without going through the entry (the costly part on a large table,
// where each entry lies elsewhere in memory).
struct SortItem
{
    quint64 prefix;
    const QChar *key;
    qsizetype length;
    StringEntry *entry;
};

quint64 keyPrefix(QStringView key)
{
    quint64 prefix = 0;
    for (qsizetype i = 0; i < 4; ++i)
        prefix = (prefix << 16) | (i < key.size() ? key[i].unicode() : 0);
    return prefix;
}

// True when `a` must come before `b` in ascending order. Equal prefixes mean the first four units
// agree (a padding zero sorts like the end of the key), so the full comparison decides.
bool keyLess(const SortItem &a, const SortItem &b)
{
    if (a.prefix != b.prefix)
        return a.prefix < b.prefix;
    return compareKeys(QStringView(a.key, a.length), QStringView(b.key, b.length)) < 0;
}

} // namespace

int compareKeys(QStringView a, QStringView b)
{
    // QStringView's case-sensitive comparison works on the code units as unsigned 16-bit numbers.
    return a.compare(b, Qt::CaseSensitive);
}

void sortEntries(StringTable &table, SortDirection direction)
{
    std::vector<SortItem> items;
    items.reserve(table.size());
    StringEntry *const cursor = table.currentEntry();
    table.rewind();
    while (StringEntry *entry = table.next())
        items.push_back({keyPrefix(entry->key), entry->key.constData(), entry->key.size(), entry});
    table.setCurrent(cursor);

    // Descending reverses the test, not the result, so equal keys keep their order either way.
    if (direction == SortDirection::Ascending)
        std::stable_sort(items.begin(), items.end(), keyLess);
    else
        std::stable_sort(items.begin(), items.end(),
                         [](const SortItem &a, const SortItem &b) { return keyLess(b, a); });

    std::vector<StringEntry *> order;
    order.reserve(items.size());
    for (const SortItem &item : items)
        order.push_back(item.entry);
    table.relink(order);
}

} // namespace Quillet
