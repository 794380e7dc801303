#pragma once

#include "quilletversion.h"
#include "testbytes.h"

#include <QString>
#include <QStringList>

namespace Quillet {

class StringEntry;
class StringTable;

// Entry lists, tables and texts that several test suites build their cases from.

// The window's title over a saved document, and over one with unsaved changes.
inline const QString plainTitle = QStringLiteral("Quillet v" QUILLET_VERSION_TEXT);
inline const QString markedTitle = QStringLiteral("Quillet v" QUILLET_VERSION_TEXT "*");

// `count` entries "<prefix>0" = "v0", "<prefix>1" = "v1", ...
EntryList numbered(const QString &prefix, int count);
// One entry per letter of `keys`: key "a", value "a value", and so on.
EntryList letteredEntries(const QString &keys);
// One entry per key of `keys`, in order, valued with its index: "0", "1", ...
EntryList entriesWithKeys(const QStringList &keys);
// The keys of `entries`, in order.
QStringList keysOf(const EntryList &entries);
// The table's keys in table order, joined; walks the table, so read the cursor first.
QString tableKeys(StringTable &table);
// The table's entries themselves in table order; walks the table, so read the cursor first.
QList<StringEntry *> tableEntries(StringTable &table);
// The bytes of `entries` as a binary table file.
QByteArray binaryTableBytes(const EntryList &entries);
// Writes `entries` as a binary table to `path`; false when the file could not be written.
bool storeTable(const QString &path, const EntryList &entries);
// The document base that Save turns into the binary table file `file`: `file` less its ending.
QString tableBaseOf(const QString &file);
// A text file as Export writes it: FF FE, the header line, then `lines`, every line ended by CR LF.
QByteArray textFileBytes(const QStringList &lines);

} // namespace Quillet
