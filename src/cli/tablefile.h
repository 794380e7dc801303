#pragma once

#include "formats/writeresult.h"

#include <QString>
#include <QStringList>

#include <optional>

class StringTable;

// The formats a table file can be in, chosen by the ending of its name.
enum class TableFormat { Binary, Json };

// The format that `path` names by its ending (".txt.strings.bin" or ".json", letters A-Z in any
// case); none for any other ending.
std::optional<TableFormat> tableFormatOf(const QString &path);
// What to tell someone who named a file of no known format.
QString unknownFormatReason();

struct TableReadResult
{
    enum Outcome { Read, Damaged, Failed };
    Outcome outcome = Read;
    QString problem; // why the read failed, or how the file is damaged
};

// Reads the file at `path` in the format of its ending, replacing the table's entries. A binary
// file with a negative count or one that ends before the entries its count announces is Damaged:
// the table then holds what could be read.
TableReadResult readTableFile(const QString &path, StringTable &table);

// One message per entry that would not come back unchanged from a file in `format`; walks the
// table.
QStringList entriesLostIn(TableFormat format, StringTable &table);

// Writes the table atomically to exactly `path`, in the format of its ending.
WriteResult writeTableFile(const QString &path, StringTable &table);
