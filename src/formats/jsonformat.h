#pragma once

#include "atomicfilewriter.h"
#include "fileformat.h"
#include "formatresult.h"

#include <QIODevice>
#include <QString>

namespace Quillet {

class StringTable;

// A table as JSON: an array of {"key": ..., "value": ...} objects in table order, UTF-8. It carries
// every table losslessly: characters outside printable ASCII are written as UTF-8 or escaped, and a
// lone surrogate, which UTF-8 cannot hold, is always written as a \uXXXX escape.

inline constexpr FileFormat jsonFileFormat{{{}, {}}, u".json"};

// Reads a table from an open device, replacing the table's entries; the cursor ends on the last
// entry. Accepts exactly an array of objects that each hold the string members "key" and "value"
// once (in either order); anything else is refused (NotATable) with an error naming the line and
// column of the fault, and the table untouched. The device is read only as far as the first fault,
// and no further than the table's bounds (see readbounds.h): more entries (TooManyEntries), a
// longer key or value (TextTooLong), or more data than the JSON of the largest table (TooLarge).
ReadResult readJsonTable(QIODevice &device, StringTable &table);
// Reads the file at `path` (its complete name) in the same way; a file that cannot be opened is
// refused (CannotOpen) with the table untouched.
ReadResult readJsonTable(const QString &path, StringTable &table);

// The writers refuse a table beyond the readers' bounds (see tablelimits.h) before anything is
// written. Each leaves the table's cursor on its last entry, whatever the outcome.

// Writes the table to an open device.
WriteResult writeJsonTable(QIODevice &device, StringTable &table);
// Writes the table atomically to `path` exactly as given.
WriteResult writeJsonTableToPath(const QString &path, StringTable &table,
                                 ReplacePolicy policy = ReplacePolicy::KeepOrRefuse);

} // namespace Quillet
