#pragma once

#include <QString>

namespace Quillet {

class StringTable;

// How the generated keys look. Random keys differ within their first few code units, which
// flatters a sort; real tables group their keys under shared namespaces ("menu.file.open.label",
// "MAIN_WINDOW.toolbar.tip"), so neighbours in sorted order share 10 to 30 leading code units.
enum class KeyStyle { Random, Namespaced };

// Seeded, repeatable tables for the benchmarks: keys of 8 to 40 code units (some non-ASCII) or
// namespaced keys, values of 0 to 400 code units with line feeds, accented and CJK characters and
// a few surrogate pairs. The same seed always gives the same table.
struct TableShape
{
    int entries = 2000;
    int distinctKeys = 2000; // fewer than `entries` repeats keys
    unsigned seed = 1;
    KeyStyle keys = KeyStyle::Random;
};

inline constexpr TableShape typicalTable{2000, 2000, 1};
inline constexpr TableShape maxTable{32767, 32767, 2};
inline constexpr TableShape maxNamespacedTable{32767, 32767, 4, KeyStyle::Namespaced};

void generateTable(StringTable &table, const TableShape &shape);

// A translation of `reference`: the same keys in the opposite order, nine values in ten changed
// (one in three of those with a placeholder, an access key and a colon the reference lacks), the
// rest left as the reference has them.
void generateTranslation(StringTable &translation, const StringTable &reference);

} // namespace Quillet
