#include "stringtable.h"

StringTable::~StringTable()
{
    clear();
}

void StringTable::clear()
{
    StringEntry *entry = first;
    while (entry) {
        StringEntry *following = entry->following;
        delete entry;
        entry = following;
    }
    first = last = current = nullptr;
    count = 0;
}

StringEntry *StringTable::next()
{
    if (!current) {
        current = first;
        return current;
    }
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
    current = removed->previous;
    unlink(removed);
    delete removed;
    --count;
}

void StringTable::swapEntries(StringEntry *a, StringEntry *b)
{
    if (a == b)
        return;
    if (b->following == a)
        std::swap(a, b);
    if (a->following == b) {
        // Neighbours: moving the first behind the second exchanges them.
        unlink(a);
        linkAfter(a, b);
        return;
    }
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

void StringTable::sortStable(
    const std::function<bool(const StringEntry &, const StringEntry &)> &mustPrecede)
{
    if (count < 2)
        return;
    // Bottom-up merge sort over the `following` links only; `previous` and `last` are rebuilt in
    // one pass at the end. Runs of width 1, 2, 4, ... are merged pairwise; on a tie the left run's
    // head is taken, which keeps equal entries in their former order.
    StringEntry *head = first;
    for (int width = 1; width < count; width *= 2) {
        StringEntry *remaining = head;
        StringEntry *mergedHead = nullptr;
        StringEntry **tail = &mergedHead;
        while (remaining) {
            StringEntry *left = remaining;
            int leftLength = 0;
            StringEntry *right = left;
            while (leftLength < width && right) {
                right = right->following;
                ++leftLength;
            }
            int rightLength = 0;
            StringEntry *rest = right;
            while (rightLength < width && rest) {
                rest = rest->following;
                ++rightLength;
            }
            while (leftLength > 0 || rightLength > 0) {
                const bool takeRight =
                    leftLength == 0 || (rightLength > 0 && mustPrecede(*right, *left));
                StringEntry *&taken = takeRight ? right : left;
                *tail = taken;
                tail = &taken->following;
                taken = taken->following;
                --(takeRight ? rightLength : leftLength);
            }
            *tail = nullptr;
            remaining = rest;
        }
        head = mergedHead;
    }
    first = head;
    StringEntry *previous = nullptr;
    for (StringEntry *entry = first; entry; entry = entry->following) {
        entry->previous = previous;
        previous = entry;
    }
    last = previous;
}
