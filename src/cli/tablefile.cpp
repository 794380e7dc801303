#include "tablefile.h"

#include "formats/binaryformat.h"
#include "formats/jsonformat.h"
#include "formats/tablecheck.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "tools/textmatch.h"

namespace Quillet {

namespace {

TableReadResult outcomeOf(const ReadResult &read)
{
    if (read.ok)
        return {};
    return {read.reason == ReadFailure::NotATable ? TableReadResult::Invalid
                                                  : TableReadResult::Failed,
            read.error};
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
        return {TableReadResult::Damaged, damage};
    return {};
}

} // namespace

std::optional<TableFormat> tableFormatOf(const QString &path)
{
    const QString folded = lowerText(path);
    if (folded.endsWith(QStringLiteral(".txt.strings.bin")))
        return TableFormat::Binary;
    if (folded.endsWith(QStringLiteral(".txt")))
        return TableFormat::Text;
    if (folded.endsWith(QStringLiteral(".json")))
        return TableFormat::Json;
    return std::nullopt;
}

QString unknownFormatReason()
{
    return QStringLiteral("unknown format: the name must end in .txt.strings.bin, .txt or .json");
}

TableReadResult readTableFile(const QString &path, StringTable &table, BinaryReadReport *report)
{
    const std::optional<TableFormat> format = tableFormatOf(path);
    if (!format)
        return {TableReadResult::Failed, unknownFormatReason()};
    switch (*format) {
    case TableFormat::Binary: {
        BinaryReadReport ownReport;
        return readBinaryFile(path, table, report ? *report : ownReport);
    }
    case TableFormat::Text:
        return outcomeOf(importText(path, table));
    case TableFormat::Json:
        return outcomeOf(readJsonTable(path, table));
    }
    Q_UNREACHABLE();
}

QStringList entriesLostIn(TableFormat format, StringTable &table)
{
    QStringList losses;
    int number = 0;
    table.rewind();
    while (const StringEntry *entry = table.next()) {
        ++number;
        const QString loss = format == TableFormat::Binary ? binaryFormatLoss(*entry)
                             : format == TableFormat::Text ? textExchangeLoss(*entry)
                                                           : QString();
        if (!loss.isEmpty())
            losses.append(entryLabel(number, entry->key) + QStringLiteral(": ") + loss);
    }
    return losses;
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
