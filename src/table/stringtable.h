#pragma once

#include "entrystore.h"

#include <QString>

#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

namespace Quillet {

class StringTable;

// One key/value pair of a table. An entry never moves in memory while it lives, so views and
// commands may hold a pointer to it and compare entries by address.
class StringEntry
{
public:
    QString key;
    QString value; // line breaks are single line feeds

    StringEntry(const StringEntry &) = delete;
    StringEntry &operator=(const StringEntry &) = delete;
    // An entry taken out of its table (see StringTable::detach) is destroyed by its holder.
    ~StringEntry() = default;

    // Entries live in the entry store (see entrystore.h).
    static void *operator new(std::size_t size) { return takeEntryPlace(size); }
    static void operator delete(void *place) { giveBackEntryPlace(place); }

private:
    friend class StringTable;
    StringEntry() = default;

    StringEntry *previous = nullptr;
    StringEntry *following = nullptr;
};

// An ordered list of entries with a cursor that stands on one entry or before the first.
// The entries form a doubly linked chain that the table owns; every operation but clear takes
// constant time and none copies or moves an entry. Where new entries land depends on the cursor,
// which callers rely on: insertion is always directly after it.
class StringTable
{
public:
    // Steps through the entries in table order, for reading only.
    class ConstIterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = StringEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = const StringEntry *;
        using reference = const StringEntry &;

        ConstIterator() = default;
        explicit ConstIterator(const StringEntry *entry) : entry(entry) {}

        reference operator*() const { return *entry; }
        pointer operator->() const { return entry; }
        ConstIterator &operator++()
        {
            entry = entry->following;
            return *this;
        }
        ConstIterator operator++(int)
        {
            const ConstIterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const ConstIterator &other) const = default;

    private:
        const StringEntry *entry = nullptr;
    };

    // The entries from the first to the last, as a range.
    struct ConstEntries
    {
        ConstIterator first;
        ConstIterator begin() const { return first; }
        ConstIterator end() const { return {}; }
    };

    StringTable() = default;
    // Destroys every entry, unless the process has left its tables to its end (see below).
    ~StringTable();
    StringTable(const StringTable &) = delete;
    StringTable &operator=(const StringTable &) = delete;

    // Destroys every entry; the cursor goes before the first.
    void clear();
    // Trades every entry and the cursor with `other`; no entry is copied or moved in memory.
    void swap(StringTable &other) noexcept;
    // Puts the cursor before the first entry.
    void rewind() { current = nullptr; }
    // Moves the cursor on and returns the new current entry; at the end returns nullptr and the
    // cursor stays on the last entry.
    StringEntry *next();
    // Links a new empty entry directly after the cursor (at the front when the cursor is before
    // the first) and makes it current.
    StringEntry *insertAfterCursor();
    // Destroys the current entry; its predecessor becomes current, or the cursor goes before the
    // first. Does nothing when the cursor is before the first.
    void removeCurrent();
    // Makes an entry of this table current.
    void setCurrent(StringEntry *entry) { current = entry; }
    // Exchanges the places of two entries of this table; the cursor stays on its entry.
    void swapEntries(StringEntry *a, StringEntry *b);
    int size() const { return count; }
    // The entries in table order for code that only reads them; the cursor stays where it is:
    // `for (const StringEntry &entry : table.entries())`. Walks that decide where the cursor ends
    // use rewind and next instead.
    ConstEntries entries() const { return {ConstIterator(first)}; }

    StringEntry *currentEntry() const { return current; }
    StringEntry *firstEntry() const { return first; }
    StringEntry *lastEntry() const { return last; }
    // The entry after `entry` in this table, nullptr after the last; the cursor does not move.
    StringEntry *entryAfter(const StringEntry *entry) const { return entry->following; }

    // Relinks the chain in the order given, which must hold every entry of this table exactly once.
    // No entry is copied, created or destroyed, and the cursor stays on its entry.
    void relink(std::span<StringEntry *const> order);

    // Takes the current entry out of the chain without destroying it; the cursor moves as
    // removeCurrent() moves it. The caller holds the entry and may put it back with attachAfter.
    // Returns nullptr when the cursor is before the first.
    std::unique_ptr<StringEntry> detachCurrent();
    // Links an entry taken out before directly after `anchor` (at the front when it is null),
    // which must be an entry of this table; the cursor does not move.
    void attachAfter(std::unique_ptr<StringEntry> entry, StringEntry *anchor);
    // Makes the chain exactly `order`. Entries of `order` that are not in the table must be among
    // `incoming`, which the table adopts; the entries of the table that `order` leaves out are
    // taken out and returned, in table order. No entry is copied or destroyed. The cursor goes
    // before the first.
    std::vector<std::unique_ptr<StringEntry>>
    reorder(std::span<StringEntry *const> order,
            std::vector<std::unique_ptr<StringEntry>> incoming);

private:
    void unlink(StringEntry *entry);
    void linkAfter(StringEntry *entry, StringEntry *anchor);

    StringEntry *first = nullptr;
    StringEntry *last = nullptr;
    StringEntry *current = nullptr;
    int count = 0;
};

} // namespace Quillet
