#pragma once

#include <QList>

#include <memory>
#include <vector>

namespace Quillet {

class StringEntry;
class StringTable;

// Bringing a translation up to date with its reference. Each operation changes the table in
// place without copying or moving an entry, and tells what it did, so that an editor can keep
// the order before and the entries taken out to undo it.

// What a key that the reference adds gets as its value.
enum class MissingValue { Empty, Reference };

// A key that the table holds in another Unicode normalization than the reference (see
// normalizationpairs.h) is the same key to a person, yet not to a comparison of code units: it is
// neither added nor taken out, since which form is right is the user's to decide.

// Appends, in the reference's order, an entry for every key of the reference (its first entry of
// each key) that the table lacks, even in another normalization, valued empty or with the
// reference's value. Returns the entries
// added, in order; the cursor ends on the last of them (it stays where it was when none was
// added).
QList<StringEntry *> addMissingKeys(StringTable &table, const StringTable &reference,
                                    MissingValue value);

// Takes out every entry whose key the reference lacks, repeats included, but for the first entry
// of a key the reference holds in another normalization. Returns the entries taken
// out, in table order, still whole; the cursor ends on the last entry.
std::vector<std::unique_ptr<StringEntry>> takeObsoleteKeys(StringTable &table,
                                                           const StringTable &reference);

// Orders the table like the reference: the first entry of each key the reference has, in the
// reference's order, then every other entry (keys the reference lacks, repeated keys) in the
// order they stood. Relinks only; returns true when the order changed.
bool orderLikeReference(StringTable &table, const StringTable &reference);

} // namespace Quillet
