#pragma once

#include "writeresult.h"

#include <QIODevice>
#include <QString>

class StringTable;

// The ".txt.strings.bin" format: the words 2, 2048, the entry count and 0, then each entry as its
// key and its value, each a length word followed by that many UTF-16LE code units, then the word 0.
// Every number is a little-endian 16-bit word, read as signed.

inline constexpr int binaryFormatMaxCount = 32767;  // entries per table
inline constexpr int binaryFormatMaxLength = 32767; // code units per key or value

QString binaryTableFileName(const QString &basePath); // basePath + ".txt.strings.bin"

// Reads a table from an open device. In replace mode (`append` false) the table's entries are
// replaced; in append mode the entries read form one block after the table's cursor. The cursor
// ends on the last entry read. Returns false, with the table untouched, when the entry count is
// negative; a device that ends early yields the entries read so far and true.
bool readBinaryTable(QIODevice &device, StringTable &table, bool append);
// Reads the file at `path` (its complete name); false when it cannot be opened, table untouched.
bool readBinaryTable(const QString &path, StringTable &table, bool append);

// Writes the table to an open device. A table beyond the format's limits is refused before
// anything is written. Either way the table is walked, so its cursor ends on its last entry.
WriteResult writeBinaryTable(QIODevice &device, StringTable &table);
// Writes the table atomically to `path` exactly as given.
WriteResult writeBinaryTableToPath(const QString &path, StringTable &table);
// Writes the table atomically to basePath + ".txt.strings.bin"; the ending is always appended.
WriteResult writeBinaryTable(const QString &basePath, StringTable &table);
