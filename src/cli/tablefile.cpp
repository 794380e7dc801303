#include "tablefile.h"

#include "formats/binaryformat.h"
#include "formats/binarylayoutcheck.h"
#include "formats/jsonformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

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

TableReadResult outcomeOf(const ReadResult &read)
{
    if (read.ok)
        return {};
    const bool invalid =
        read.reason == ReadFailure::NotATable || read.reason == ReadFailure::NotUtf16Le;
    return {invalid ? TableReadResult::Invalid : TableReadResult::Failed, read.error, {}};
}

TableReadResult readTextFile(const QString &path, StringTable &table)
{
    TextReadReport report;
    TableReadResult result = outcomeOf(importText(path, table, &report));
    if (report.droppedLines > 0)
        result.passedOver =
            (report.droppedLines == 1 ? u"1 line holds"_s
                                      : u"%1 lines hold"_s.arg(report.droppedLines)) +
            u" no entry or text besides its entry (a comment, text before \"{\", no \"}\"); a "
            u"rewrite of the file drops it"_s;
    return result;
}

TableReadResult readBinaryFile(const QString &path, StringTable &table, BinaryReadReport &report)
{
    const ReadResult read = readBinaryTable(path, table, false, &report);
    if (!read.ok && read.reason != ReadFailure::NegativeCount)
        return outcomeOf(read);
    // A negative count is damage that the report describes in full; nothing could be read.
    if (!read.ok)
        table.clear();
    if (const QString damage = binaryDamage(report); !damage.isEmpty())
        return {TableReadResult::Damaged, damage, {}};
    return {};
}

} // namespace

const FileFormat &fileFormatOf(TableFormat format)
{
    for (const ToolFormat &known : toolFormats) {
        if (known.format == format)
            return known.file;
    }
    Q_UNREACHABLE();
}

std::optional<TableFormat> tableFormatOf(const QString &path)
{
    for (const ToolFormat &known : toolFormats) {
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
    const QString last = endings.takeLast();
    return QStringLiteral("unknown format: the name must end in ") +
           endings.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString formatsHelp()
{
    QString lines;
    for (const ToolFormat &known : toolFormats)
        lines += QStringLiteral("  ") + known.file.ending.toString().leftJustified(16) +
                 QStringLiteral("  ") + known.description + QStringLiteral("\n");
    return lines;
}

TableReadResult readTableFile(const QString &path, StringTable &table, BinaryReadReport *report)
{
    const std::optional<TableFormat> format = tableFormatOf(path);
    if (!format)
        return {TableReadResult::Failed, unknownFormatReason(), {}};
    switch (*format) {
    case TableFormat::Binary: {
        BinaryReadReport ownReport;
        return readBinaryFile(path, table, report ? *report : ownReport);
    }
    case TableFormat::Text:
        return readTextFile(path, table);
    case TableFormat::Json:
        return outcomeOf(readJsonTable(path, table));
    }
    Q_UNREACHABLE();
}

WriteResult writeTableFile(TableFormat format, const QString &path, StringTable &table)
{
    switch (format) {
    case TableFormat::Binary:
        return writeBinaryTableToPath(path, table);
    case TableFormat::Text:
        return exportTextToPath(path, table);
    case TableFormat::Json:
        return writeJsonTableToPath(path, table);
    }
    Q_UNREACHABLE();
}

} // namespace Quillet
