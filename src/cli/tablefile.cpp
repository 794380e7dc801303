/*
 * Maps each table format to its descriptor, ending and name, and sends each read or write of a
 * table to that format's reader or writer. The toolFormats array drives lookup by ending and by
 * name, the help lines and the unknown-format message, so its order is the order all of them use.
 * A read goes from readTableFile through inputFormatOf to readIn, which hands a path or the opened
 * standard input to the text, binary or JSON reader and turns that reader's result into a
 * TableReadResult. The formats for standard streams and for names with no known ending are
 * file-level state. Until setStandardStreamFormats and setFormatOfFilesWithoutEnding set them,
 * such inputs and outputs have no format.
 */
#include "tablefile.h"

#include "formats/binaryformat.h"
#include "formats/binarylayoutcheck.h"
#include "formats/jsonformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// One row of toolFormats. `file` is a reference, so the row points at the descriptor and holds no
// copy of it.
struct ToolFormat
{
    TableFormat format;
    const FileFormat &file;
    QStringView description; // for the help
};

// In the order the help and the messages list them.
const ToolFormat toolFormats[] = {
    {TableFormat::Binary, binaryFileFormat, u"the binary string-table format"},
    {TableFormat::Text, textFileFormat, u"the UTF-16 text exchange format"},
    {TableFormat::Json, jsonFileFormat,
     u"JSON: an array of {\"key\": ..., \"value\": ...} objects"},
};

// A successful read gives the default result: Read, with no problem. NotATable and NotUtf16Le mean
// the file opened but is not in its format, so the outcome is Invalid. Every other failure is
// Failed. passedOver stays empty for the caller to fill.
TableReadResult outcomeOf(const ReadResult &read)
{
    if (read.ok)
        return {};
    const bool invalid =
        read.reason == ReadFailure::NotATable || read.reason == ReadFailure::NotUtf16Le;
    return {invalid ? TableReadResult::Invalid : TableReadResult::Failed, read.error, {}};
}

// Each reader takes a file's path or an open device (standard input) alike.
template <typename Source> TableReadResult readText(Source &source, StringTable &table)
{
    TextReadReport report;
    TableReadResult result = outcomeOf(importText(source, table, &report));
    // Turns the reader's count of dropped lines into a note: one line gives "1 line holds ...",
    // three give "3 lines hold ...".
    if (report.droppedLines > 0)
        result.passedOver =
            (report.droppedLines == 1 ? u"1 line holds"_s
                                      : u"%1 lines hold"_s.arg(report.droppedLines)) +
            u" no entry or text besides its entry (a comment, text before \"{\", no \"}\"); a "
            u"rewrite of the file drops it"_s;
    return result;
}

template <typename Source>
TableReadResult readBinary(Source &source, StringTable &table, BinaryReadReport &report)
{
    const ReadResult read = readBinaryTable(source, table, false, &report);
    // Any failure other than a negative count ends here as Invalid or Failed. A negative count
    // falls through so that it is reported as damage.
    if (!read.ok && read.reason != ReadFailure::NegativeCount)
        return outcomeOf(read);
    // A negative count is damage that the report describes in full; nothing could be read.
    if (!read.ok)
        table.clear();
    // Damage takes precedence over the note about trailing bytes. A damaged file is reported as
    // Damaged with binaryDamage's text, whatever follows its entries.
    if (const QString damage = binaryDamage(report); !damage.isEmpty())
        return {TableReadResult::Damaged, damage, {}};
    // The closing word is the writer's own; anything after it the reader never took in, such as
    // entries beyond a count that is too low.
    if (report.bytesAfterEntries > 2)
        return {TableReadResult::Read,
                {},
                u"%1 bytes after the closing word are not read, as they lie beyond the entries "
                u"the count announces; a rewrite of the file drops them"_s.arg(
                    report.bytesAfterEntries - 2)};
    // Reached when there is no damage and at most the two bytes of the closing word follow the
    // entries. With 7 bytes after them, the branch above would instead note that 5 are not read.
    return {};
}

template <typename Source>
TableReadResult readIn(TableFormat format, Source &source, StringTable &table,
                       BinaryReadReport *report)
{
    switch (format) {
    case TableFormat::Binary: {
        // Used when the caller wants no report, so readBinary always has a report to fill and
        // check for damage.
        BinaryReadReport ownReport;
        return readBinary(source, table, report ? *report : ownReport);
    }
    case TableFormat::Text:
        return readText(source, table);
    case TableFormat::Json:
        return outcomeOf(readJsonTable(source, table));
    }
    // Each TableFormat value returns above.
    Q_UNREACHABLE();
}

// The formats of standard input and output, as --from and --to give them.
std::optional<TableFormat> standardInputFormat;
std::optional<TableFormat> standardOutputFormat;
// The format given to names whose ending matches no format; unset, such names have none.
std::optional<TableFormat> formatWithoutEnding;

std::optional<TableFormat> formatByName(const QString &path)
{
    const std::optional<TableFormat> named = tableFormatOf(path);
    // The ending decides first, so with the fallback set to Binary, "a.json" is still read as
    // JSON.
    return named ? named : formatWithoutEnding;
}

} // namespace

const FileFormat &fileFormatOf(TableFormat format)
{
    // A linear search. Each of the three TableFormat values has a row, so the loop always returns.
    for (const ToolFormat &known : toolFormats) {
        if (known.format == format)
            return known.file;
    }
    Q_UNREACHABLE();
}

std::optional<TableFormat> tableFormatOf(const QString &path)
{
    for (const ToolFormat &known : toolFormats) {
        // The first row whose ending matches wins. Letters A-Z match in either case, so "A.JSON"
        // is JSON.
        if (known.file.hasEnding(path, EndingCase::IgnoreAtoZ))
            return known.format;
    }
    return std::nullopt;
}

QString unknownFormatReason()
{
    QStringList endings;
    for (const ToolFormat &known : toolFormats)
        endings.append(known.file.ending.toString());
    // The last ending is taken out so it can be joined with "or": three endings give "X, Y or Z".
    const QString last = endings.takeLast();
    return QStringLiteral("unknown format: the name must end in ") +
           endings.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString formatsHelp()
{
    QString lines;
    // Each line is indented two spaces, with its ending padded to 16 columns so the descriptions
    // line up.
    for (const ToolFormat &known : toolFormats)
        lines += QStringLiteral("  ") + known.file.ending.toString().leftJustified(16) +
                 QStringLiteral("  ") + known.description + QStringLiteral("\n");
    return lines;
}

// tableFormatNamed compares against these names, so changing one changes what --from and --to
// accept.
QString formatName(TableFormat format)
{
    switch (format) {
    case TableFormat::Binary:
        return u"bin"_s;
    case TableFormat::Text:
        return u"txt"_s;
    case TableFormat::Json:
        return u"json"_s;
    }
    Q_UNREACHABLE();
}

bool isStandardStream(const QString &path)
{
    // Only exactly "-" counts; "./-" names an ordinary file.
    return path == u"-";
}

std::optional<TableFormat> tableFormatNamed(QStringView name)
{
    for (const ToolFormat &known : toolFormats) {
        // The name must match exactly, so "JSON" is refused.
        if (name == formatName(known.format))
            return known.format;
    }
    return std::nullopt;
}

void setStandardStreamFormats(std::optional<TableFormat> input, std::optional<TableFormat> output)
{
    standardInputFormat = input;
    standardOutputFormat = output;
}

void setFormatOfFilesWithoutEnding(std::optional<TableFormat> format)
{
    formatWithoutEnding = format;
}

std::optional<TableFormat> inputFormatOf(const QString &path)
{
    // A stream's format comes only from --from, never from a name.
    return isStandardStream(path) ? standardInputFormat : formatByName(path);
}

std::optional<TableFormat> outputFormatOf(const QString &path)
{
    return isStandardStream(path) ? standardOutputFormat : formatByName(path);
}

QString streamFormatReason(const QString &option)
{
    return QStringLiteral("a standard stream has no name to tell its format: give ") + option +
           QStringLiteral(" bin, txt or json");
}

TableReadResult readTableFile(const QString &path, StringTable &table, BinaryReadReport *report)
{
    const std::optional<TableFormat> format = inputFormatOf(path);
    // No format: for standard input the message points to --from, otherwise it lists the known
    // endings.
    if (!format)
        return {TableReadResult::Failed,
                isStandardStream(path) ? streamFormatReason(QStringLiteral("--from"))
                                       : unknownFormatReason(),
                {}};
    // A named file is passed by path, and the reader opens it.
    if (!isStandardStream(path))
        return readIn(*format, path, table, report);
    QFile input;
    // Standard input is wrapped in a QFile so the same readers take it as a device.
    if (!input.open(stdin, QIODevice::ReadOnly))
        return {TableReadResult::Failed, QStringLiteral("cannot read standard input"), {}};
    return readIn(*format, input, table, report);
}

WriteResult writeTableTo(TableFormat format, QIODevice &device, StringTable &table)
{
    switch (format) {
    case TableFormat::Binary:
        return writeBinaryTable(device, table);
    case TableFormat::Text:
        return exportText(device, table);
    case TableFormat::Json:
        return writeJsonTable(device, table);
    }
    Q_UNREACHABLE();
}

WriteResult writeTableFile(TableFormat format, const QString &path, StringTable &table,
                           LossWatch *watch, ReplacePolicy policy)
{
    switch (format) {
    case TableFormat::Binary:
        return writeBinaryTableToPath(path, table, watch, policy);
    case TableFormat::Text:
        return exportTextToPath(path, table, watch, policy);
    case TableFormat::Json:
        // The JSON writer takes no watch, so `watch` is not passed on.
        return writeJsonTableToPath(path, table, policy);
    }
    Q_UNREACHABLE();
}

} // namespace Quillet
