#pragma once

#include <QStringView>

#include <cstdint>
#include <span>
#include <vector>

namespace Quillet {

class StringEntry;
class StringTable;

// The first entry of each key of a table, found by hashing the key: what "the entry of a key"
// means wherever two tables are compared. The views point into the table's keys, so the index
// serves only while the table's keys stay as they were when it was built.
class KeyIndex
{
public:
    // A key's first entry, its position in the table counting from 1, and its key, held here so
    // that a probe that finds a key compares it without reading the entry.
    struct FirstEntry
    {
        const StringEntry *entry = nullptr;
        int number = 0;
        QStringView key;
    };
    // An entry whose key an earlier entry has, and where that key stands in keys().
    struct LaterEntry
    {
        const StringEntry *entry = nullptr;
        qsizetype key = 0;
    };

    KeyIndex() = default; // of no table: finds nothing
    explicit KeyIndex(const StringTable &table);

    // The table's first entry with `key`; nullptr when no entry has it.
    const StringEntry *find(QStringView key) const;
    // The position of that entry, counting from 1; 0 when no entry has the key.
    int firstNumber(QStringView key) const;
    bool contains(QStringView key) const { return placeOf(key) >= 0; }
    // Where `key` stands in keys(); -1 when no entry has it.
    qsizetype placeOf(QStringView key) const;
    // How many different keys the table has.
    qsizetype keyCount() const { return qsizetype(firsts.size()); }
    // True when `entry` is the first of its key in the indexed table.
    bool isFirst(const StringEntry &entry) const;

    // The first entry of every key, in table order.
    std::span<const FirstEntry> keys() const { return firsts; }
    // Every entry after the first of its key, in table order.
    std::span<const LaterEntry> repeats() const { return later; }

private:
    // A place in `firsts` and the low bits of its key's hash, which settle nearly every probe
    // without reading the key; an empty bucket has no place.
    struct Bucket
    {
        std::uint32_t hash = 0;
        std::int32_t place = -1;
    };

    // The bucket that holds `key`, or the empty bucket where it would go.
    std::size_t bucketOf(QStringView key, std::size_t hash) const;

    std::vector<FirstEntry> firsts;
    // Open addressing over a power of two at least twice the entries, probed in turn: a look-up is
    // a hash and a compare or two, and nothing is allocated per key.
    std::vector<Bucket> buckets;
    std::vector<LaterEntry> later;
};

} // namespace Quillet
