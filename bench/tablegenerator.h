#pragma once

#include <QString>

namespace Quillet {

class StringTable;

// Seeded, repeatable tables for the benchmarks: keys of 8 to 40 code units (some non-ASCII),
// values of 0 to 400 code units with line feeds, accented and CJK characters and a few surrogate
// pairs. The same seed always gives the same table.
struct TableShape
{
    int entries = 2000;
    int distinctKeys = 2000; // fewer than `entries` repeats keys
    unsigned seed = 1;
};

inline constexpr TableShape typicalTable{2000, 2000, 1};
inline constexpr TableShape maxTable{32767, 32767, 2};

void generateTable(StringTable &table, const TableShape &shape);

} // namespace Quillet
