/*
 * Keeps the table's entries in a doubly linked chain between `first` and `last`, with `current` as
 * the cursor, where null means before the first entry. `unlink` and `linkAfter` are the two steps
 * that removeCurrent, swapEntries, detachCurrent and attachAfter build on, and each keeps `first`
 * and `last` in step. `relink` and `reorder` rewrite the whole chain at once. Entries come from
 * `new StringEntry`, so they live in the entry store, and ownership passes in and out through
 * `std::unique_ptr`.
 */
#include "stringtable.h"

#include <QSet>

#include <utility>

namespace Quillet {

StringTable::~StringTable()
{
    clear();
}

void StringTable::clear()
{
    StringEntry *entry = first;
    while (entry) {
        // Read before the delete: deleting hands the place back to the entry store, which may
        // write into it.
        StringEntry *following = entry->following;
        delete entry;
        entry = following;
    }
    first = last = current = nullptr;
    count = 0;
}

void StringTable::swap(StringTable &other) noexcept
{
    std::swap(first, other.first);
    std::swap(last, other.last);
    std::swap(current, other.current);
    std::swap(count, other.count);
}

StringEntry *StringTable::next()
{
    // From before the first entry, step onto the first; on an empty table this returns nullptr and
    // the cursor stays before the first.
    if (!current) {
        current = first;
        return current;
    }
    // At the end the cursor stays on the last entry, so a later insertAfterCursor appends.
    if (!current->following)
        return nullptr;
    current = current->following;
    return current;
}

StringEntry *StringTable::insertAfterCursor()
{
    auto *entry = new StringEntry; // owned by the chain until removeCurrent or clear
    linkAfter(entry, current);
    current = entry;
    ++count;
    return entry;
}

void StringTable::removeCurrent()
{
    if (!current)
        return;
    StringEntry *removed = current;
    // Take the predecessor before unlink clears the removed entry's links.
    current = removed->previous;
    unlink(removed);
    delete removed;
    --count;
}

void StringTable::swapEntries(StringEntry *a, StringEntry *b)
{
    if (a == b)
        return;
    // Puts neighbours in chain order, so the next test catches both orders.
    if (b->following == a)
        std::swap(a, b);
    if (a->following == b) {
        // Neighbours: moving the first behind the second exchanges them.
        unlink(a);
        linkAfter(a, b);
        return;
    }
    // Example: in P a Q b R, beforeA is P and beforeB is Q. Unlinking both leaves P Q R, and
    // relinking gives P b Q a R. beforeB cannot be `a` here, so it stays in the chain. When `a` is
    // first, beforeA is null and `b` goes to the front.
    StringEntry *beforeA = a->previous;
    StringEntry *beforeB = b->previous;
    unlink(a);
    unlink(b);
    linkAfter(b, beforeA);
    linkAfter(a, beforeB);
}

void StringTable::unlink(StringEntry *entry)
{
    if (entry->previous)
        entry->previous->following = entry->following;
    else
        first = entry->following;
    if (entry->following)
        entry->following->previous = entry->previous;
    else
        last = entry->previous;
    // A taken-out entry points nowhere, so it cannot reach into the chain.
    entry->previous = entry->following = nullptr;
}

// Links `entry` directly after `anchor`, or at the front when `anchor` is null.
void StringTable::linkAfter(StringEntry *entry, StringEntry *anchor)
{
    entry->previous = anchor;
    entry->following = anchor ? anchor->following : first;
    if (entry->following)
        entry->following->previous = entry;
    else
        last = entry;
    if (anchor)
        anchor->following = entry;
    else
        first = entry;
}

void StringTable::relink(std::span<StringEntry *const> order)
{
    StringEntry *previous = nullptr;
    // Count and cursor are left alone; only the links change.
    for (StringEntry *entry : order) {
        entry->previous = previous;
        if (previous)
            previous->following = entry;
        else
            first = entry;
        previous = entry;
    }
    if (previous)
        previous->following = nullptr;
    last = previous;
}

std::unique_ptr<StringEntry> StringTable::detachCurrent()
{
    if (!current)
        return nullptr;
    StringEntry *taken = current;
    current = taken->previous;
    unlink(taken);
    --count;
    return std::unique_ptr<StringEntry>(taken);
}

void StringTable::attachAfter(std::unique_ptr<StringEntry> entry, StringEntry *anchor)
{
    linkAfter(entry.release(), anchor); // the chain owns it again
    ++count;
}

std::vector<std::unique_ptr<StringEntry>>
StringTable::reorder(std::span<StringEntry *const> order,
                     std::vector<std::unique_ptr<StringEntry>> incoming)
{
    // Any entry of the chain that is missing from `order` leaves the table.
    const QSet<const StringEntry *> kept(order.begin(), order.end());
    std::vector<std::unique_ptr<StringEntry>> leaving;
    for (StringEntry *entry = first; entry; entry = entry->following) {
        // Ownership passes to the returned vector while the old links still allow the walk.
        if (!kept.contains(entry))
            leaving.emplace_back(entry);
    }
    for (std::unique_ptr<StringEntry> &entry : incoming)
        entry.release(); // linked below, owned by the chain from here on
    relink(order);
    for (const std::unique_ptr<StringEntry> &entry : leaving)
        entry->previous = entry->following = nullptr;
    // The size comes from `order`, because entries both leave and arrive.
    count = int(order.size());
    current = nullptr;
    return leaving;
}

} // namespace Quillet
