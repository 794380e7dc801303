#include "tablediff.h"

#include "keyindex.h"
#include "table/stringtable.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Quillet {

namespace {

using LaterEntries = std::span<const KeyIndex::LaterEntry>;

// The entries after the first of each key, grouped by the key's place in the index and in table
// order within a key. Few tables repeat keys, so this is nearly always empty.
class RepeatsByKey
{
public:
    explicit RepeatsByKey(const KeyIndex &index)
        : later(index.repeats().begin(), index.repeats().end())
    {
        std::stable_sort(later.begin(), later.end(), byKey);
    }

    LaterEntries of(qsizetype key) const
    {
        const auto [first, last] =
            std::equal_range(later.begin(), later.end(), KeyIndex::LaterEntry{nullptr, key}, byKey);
        return {first, last};
    }

private:
    static bool byKey(const KeyIndex::LaterEntry &x, const KeyIndex::LaterEntry &y)
    {
        return x.key < y.key;
    }

    std::vector<KeyIndex::LaterEntry> later;
};

bool sameValues(LaterEntries a, LaterEntries b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const KeyIndex::LaterEntry &x, const KeyIndex::LaterEntry &y) {
                          return x.entry->value == y.entry->value;
                      });
}

// Which of `places` stand outside a longest increasing run of them.
std::vector<bool> outOfOrder(const std::vector<qsizetype> &places)
{
    // Patience sorting, remembering each element's predecessor in its run.
    std::vector<qsizetype> tails; // the index of the smallest tail of a run of each length
    std::vector<qsizetype> before(places.size(), -1);
    for (qsizetype i = 0; i < qsizetype(places.size()); ++i) {
        const auto at =
            std::lower_bound(tails.begin(), tails.end(), places[std::size_t(i)],
                             [&](qsizetype tail, qsizetype place) { return places[tail] < place; });
        if (at != tails.begin())
            before[std::size_t(i)] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> outside(places.size(), true);
    for (qsizetype i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[std::size_t(i)])
        outside[std::size_t(i)] = false;
    return outside;
}

bool identical(const StringTable &a, const StringTable &b)
{
    if (a.size() != b.size())
        return false;
    const auto entriesOfB = b.entries();
    auto other = entriesOfB.begin();
    for (const StringEntry &entry : a.entries()) {
        if (entry.key != other->key || entry.value != other->value)
            return false;
        ++other;
    }
    return true;
}

} // namespace

bool KeyDifference::valueDiffers() const
{
    return inA && inB && inA->value != inB->value;
}

TableDifferences diffTables(const StringTable &a, const StringTable &b)
{
    TableDifferences differences;
    differences.identical = identical(a, b);
    if (differences.identical)
        return differences;
    const KeyIndex indexA(a);
    const KeyIndex indexB(b);
    const RepeatsByKey repeatsA(indexA);
    const RepeatsByKey repeatsB(indexB);
    const auto keysA = indexA.keys();
    const auto keysB = indexB.keys();

    // Where each of A's keys stands among B's (-1: B lacks it), and those places of the keys both
    // hold in A's order.
    std::vector<qsizetype> placeInB(keysA.size());
    std::vector<bool> bKeyInA(keysB.size(), false);
    std::vector<qsizetype> sharedPlaces;
    sharedPlaces.reserve(std::min(keysA.size(), keysB.size()));
    for (std::size_t i = 0; i < keysA.size(); ++i) {
        const qsizetype place = indexB.placeOf(keysA[i].key);
        placeInB[i] = place;
        if (place >= 0) {
            bKeyInA[std::size_t(place)] = true;
            sharedPlaces.push_back(place);
        }
    }
    const std::vector<bool> moved = outOfOrder(sharedPlaces);

    std::size_t shared = 0;
    for (std::size_t i = 0; i < keysA.size(); ++i) {
        const LaterEntries laterA = repeatsA.of(qsizetype(i));
        KeyDifference key{keysA[i].key, keysA[i].entry};
        key.countInA = laterA.size() + 1;
        if (placeInB[i] >= 0) {
            const LaterEntries laterB = repeatsB.of(placeInB[i]);
            key.inB = keysB[std::size_t(placeInB[i])].entry;
            key.countInB = laterB.size() + 1;
            key.moved = moved[shared++];
            key.repeatsDiffer = !sameValues(laterA, laterB);
            if (!key.moved && !key.repeatsDiffer && !key.valueDiffers())
                continue;
        }
        differences.keys.append(key);
    }
    for (std::size_t place = 0; place < keysB.size(); ++place) {
        if (bKeyInA[place])
            continue;
        KeyDifference key{keysB[place].key, nullptr, keysB[place].entry};
        key.countInB = repeatsB.of(qsizetype(place)).size() + 1;
        differences.keys.append(key);
    }
    return differences;
}

} // namespace Quillet
