#pragma once

#include <QList>
#include <QStringView>

namespace Quillet {

class StringEntry;
class StringTable;

// How one key stands in two tables A and B that differ in it. The first entry of each key counts
// for its value and its place; the views and pointers point into the tables.
struct KeyDifference
{
    QStringView key;
    // The key's first entry in A and in B; nullptr in the table that lacks the key.
    const StringEntry *inA = nullptr;
    const StringEntry *inB = nullptr;
    // How many entries have the key in A and in B.
    qsizetype countInA = 0;
    qsizetype countInB = 0;
    // For a key both hold: it stands elsewhere among the keys both hold, and the values of its
    // entries after the first differ (or their number does).
    bool moved = false;
    bool repeatsDiffer = false;

    bool valueDiffers() const;
};

// What diff reports about two tables.
struct TableDifferences
{
    // Same keys and values in the same order, entry for entry.
    bool identical = true;
    // Every key that differs: A's keys in A's order, then the keys only B has in B's order. Empty
    // in tables that are not identical when only the places of later repeated entries differ.
    QList<KeyDifference> keys;
};

// Compares A with B. A key counts as moved when it is not in a longest run of the keys both hold
// that keeps its order, so a key moved from the end to the top is one move, not one for every key
// it passed. Each table is indexed once, so it takes linear time but for that run, which takes
// n log n in the keys both hold.
TableDifferences diffTables(const StringTable &a, const StringTable &b);

} // namespace Quillet
