#pragma once

#include <QStringView>

namespace Quillet {

class StringTable;

enum class SortDirection { Ascending = 0, Descending = 1 };

// Orders keys by their UTF-16 code units taken as unsigned numbers, a proper prefix first; no case
// folding and no locale. Negative, zero or positive like a three-way comparison.
int compareKeys(QStringView a, QStringView b);

// Sorts the table by key in place by relinking its entries: stable in both directions (descending
// reverses the test, not the result), so entries with equal keys keep their order. No entry is
// copied, created or destroyed; every pointer to an entry stays valid.
void sortEntries(StringTable &table, SortDirection direction);

} // namespace Quillet
