/*
 * Indexes a string table's keys with an open-addressed hash table, keeping the first entry of each
 * key in table order and every later entry with the same key apart. The constructor fills the
 * buckets, the first entries and the repeats in one walk of the table. bucketOf probes linearly
 * from the masked hash and serves both building and look-ups, so find, firstNumber, contains and
 * isFirst all go through placeOf.
 */
#include "keyindex.h"

#include "table/stringtable.h"

#include <QHashFunctions>

#include <bit>

namespace Quillet {

namespace {

std::size_t hashOf(QStringView key)
{
    // Seeded per process, as QHash is, so crafted keys cannot make every look-up collide.
    static const std::size_t seed = QHashSeed::globalSeed();
    return qHash(key, seed);
}

} // namespace

KeyIndex::KeyIndex(const StringTable &table)
{
    const std::size_t entries = std::size_t(table.size());
    firsts.reserve(entries);
    // Buckets are a power of two above twice the entries, so at least one always stays empty and
    // every probe ends: 3 entries give bit_ceil(8) = 8 buckets, and an empty table gives 2.
    buckets.resize(std::bit_ceil(2 * entries + 2));
    int number = 0;
    for (const StringEntry &entry : table.entries()) {
        ++number;
        const std::size_t hash = hashOf(entry.key);
        Bucket &bucket = buckets[bucketOf(entry.key, hash)];
        // The key is taken, so this entry repeats it; it records the place of the earlier key
        // rather than a bucket of its own.
        if (bucket.place >= 0) {
            later.push_back({&entry, bucket.place});
            continue;
        }
        // Only the low 32 bits of the hash are kept, enough to reject most mismatches before
        // comparing keys.
        bucket = {std::uint32_t(hash), std::int32_t(firsts.size())};
        firsts.push_back({&entry, number, entry.key});
    }
}

std::size_t KeyIndex::bucketOf(QStringView key, std::size_t hash) const
{
    const std::size_t mask = buckets.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Bucket &bucket = buckets[at];
        if (bucket.place < 0 ||
            (bucket.hash == std::uint32_t(hash) && firsts[std::size_t(bucket.place)].key == key))
            return at;
    }
}

qsizetype KeyIndex::placeOf(QStringView key) const
{
    // A default-built index has no buckets, and the mask would wrap below zero.
    if (buckets.empty())
        return -1;
    return buckets[bucketOf(key, hashOf(key))].place;
}

const StringEntry *KeyIndex::find(QStringView key) const
{
    const qsizetype place = placeOf(key);
    return place < 0 ? nullptr : firsts[std::size_t(place)].entry;
}

int KeyIndex::firstNumber(QStringView key) const
{
    const qsizetype place = placeOf(key);
    return place < 0 ? 0 : firsts[std::size_t(place)].number;
}

bool KeyIndex::isFirst(const StringEntry &entry) const
{
    return find(entry.key) == &entry;
}

} // namespace Quillet
