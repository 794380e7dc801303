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

// Appends, in the reference's order, an entry for every key of the reference (its first entry of
// each key) that the table lacks, valued empty or with the reference's value. Returns the entries
// added, in order; the cursor ends on the last of them (it stays where it was when none was
// added).
QList<StringEntry *> addMissingKeys(StringTable &table, const StringTable &reference,
                                    MissingValue value);

// Takes out every entry whose key the reference lacks, repeats included. Returns the entries taken
// out, in table order, still whole; the cursor ends on the last entry.
std::vector<std::unique_ptr<StringEntry>> takeObsoleteKeys(StringTable &table,
                                                           const StringTable &reference);

// Orders the table like the reference: the first entry of each key the reference has, in the
// reference's order, then every other entry (keys the reference lacks, repeated keys) in the
// order they stood. Relinks only; returns true when the order changed.
bool orderLikeReference(StringTable &table, const StringTable &reference);

} // namespace Quillet
