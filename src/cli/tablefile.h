#pragma once

#include "formats/atomicfilewriter.h"
#include "formats/formatresult.h"

#include <QIODevice>
#include <QString>
#include <QStringView>

#include <optional>

namespace Quillet {

class StringTable;
struct BinaryReadReport;
struct FileFormat;
class LossWatch;

// The formats a table file can be in, chosen by the ending of its name.
enum class TableFormat { Binary, Text, Json };

// The format's descriptor: its ending and what it cannot carry.
const FileFormat &fileFormatOf(TableFormat format);
// The format that `path` names by its ending, letters A-Z in any case; none for any other ending.
std::optional<TableFormat> tableFormatOf(const QString &path);
// What to tell someone who named a file of no known format.
QString unknownFormatReason();
// For the help: one line per format, its ending and what it is.
QString formatsHelp();
// The format's name as --from and --to take it: "bin", "txt" or "json".
QString formatName(TableFormat format);

struct [[nodiscard]] TableReadResult
{
    // Damaged: a binary file with a negative count, or one that ends before the entries its count
    // announces; the table holds what could be read. Invalid: a JSON file that is not a table, or
    // a text file that is not UTF-16LE with its byte-order mark. Failed: no file of a known format
    // could be opened.
    enum Outcome { Read, Damaged, Invalid, Failed };
    Outcome outcome = Read;
    QString problem; // why the read failed, or how the file is damaged
    // Of a file that was read: what in it the table does not hold (a text file's comments and
    // stray lines, the data after the entries a binary file's count announces), so a rewrite
    // would drop it; empty when nothing was passed over.
    QString passedOver;
};

// "-" names standard input where a table is read and standard output where one is written. A
// stream has no name to tell its format, so --from and --to give them.
bool isStandardStream(const QString &path);
// The format named "bin", "txt" or "json"; none for any other name.
std::optional<TableFormat> tableFormatNamed(QStringView name);
void setStandardStreamFormats(std::optional<TableFormat> input, std::optional<TableFormat> output);
// The format of the files whose names end in none of the formats' endings, as git's temporary
// copies of a table do; unset, such a file is refused.
void setFormatOfFilesWithoutEnding(std::optional<TableFormat> format);
// The format of an input or output: a standard stream's as given, else by the name's ending, else
// the one set for files without an ending.
std::optional<TableFormat> inputFormatOf(const QString &path);
std::optional<TableFormat> outputFormatOf(const QString &path);
// What to tell someone who named a standard stream without giving its format with `option`.
QString streamFormatReason(const QString &option);

// Reads the file at `path` (standard input for "-") in the format of its ending, replacing the
// table's entries. For a binary file, `report` receives what the reader met besides the entries.
TableReadResult readTableFile(const QString &path, StringTable &table,
                              BinaryReadReport *report = nullptr);

// Writes the table to a device such as standard output, in `format`.
WriteResult writeTableTo(TableFormat format, QIODevice &device, StringTable &table);
// Writes the table atomically to exactly `path`, in `format`; `watch`, when given, looks at each
// entry as it is written (JSON carries every entry, so it never looks). `policy` says whether a
// file that would not stay what it was may be replaced.
WriteResult writeTableFile(TableFormat format, const QString &path, StringTable &table,
                           LossWatch *watch, ReplacePolicy policy);

} // namespace Quillet
