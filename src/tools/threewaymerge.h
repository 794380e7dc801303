#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Quillet {

class StringTable;

// An entry that OURS and THEIRS changed in ways that do not go together: both changed its value,
// each differently; one removed it and the other changed it; or both added it with different
// values. A value is absent where that table lacks the entry.
struct MergeConflict
{
    QString key;
    int occurrence = 1; // which entry of the key it is: 1 for the first, 2 for the second...
    std::optional<QString> base;
    std::optional<QString> ours;
    std::optional<QString> theirs;
};

// Merges into `merged` (which must be none of the three, and is emptied first) what OURS and THEIRS
// each changed in BASE, key by key. An entry is known by its key and which entry of that key it
// is, so the second "a" of one table is the second "a" of the others. A change made on one side
// only, or on both alike, is taken; an entry that one side removed and the other left as it was is
// removed. The result keeps OURS's order; an entry that only THEIRS added goes after the entry that
// precedes it in THEIRS (after the ones OURS added there), as a line merge places added lines.
// Where the sides conflict, OURS's entry, or its absence, is kept and the conflict is returned:
// first those met in OURS's order, then those of entries OURS lacks, in THEIRS's order. Each table
// is hashed once, so it takes linear time.
QList<MergeConflict> mergeThreeWay(const StringTable &base, const StringTable &ours,
                                   const StringTable &theirs, StringTable &merged);

} // namespace Quillet
