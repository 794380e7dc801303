#include "tablefile.h"

#include "formats/binaryformat.h"
#include "formats/jsonformat.h"
#include "formats/tablecheck.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "tools/textmatch.h"

#include <QFile>

namespace Quillet {

namespace {

TableReadResult readBinaryFile(QFile &file, StringTable &table, BinaryReadReport &report)
{
    if (!readBinaryTable(file, table, false, &report))
        table.clear(); // a negative count: nothing could be read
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {TableReadResult::Failed, QStringLiteral("cannot open: ") + file.errorString()};
    switch (*format) {
    case TableFormat::Binary: {
        BinaryReadReport ownReport;
        return readBinaryFile(file, table, report ? *report : ownReport);
    }
    case TableFormat::Text:
        importText(file, table);
        return {};
    case TableFormat::Json:
        if (QString error; !readJsonTable(file, table, error))
            return {TableReadResult::Invalid, error};
        return {};
    }
    return {};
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

WriteResult writeTableFile(const QString &path, StringTable &table)
{
    const std::optional<TableFormat> format = tableFormatOf(path);
    if (!format)
        return WriteResult::failure(unknownFormatReason());
    switch (*format) {
    case TableFormat::Binary:
        return writeBinaryTableToPath(path, table);
    case TableFormat::Text:
        return exportTextToPath(path, table);
    case TableFormat::Json:
        return writeJsonTableToPath(path, table);
    }
    return WriteResult::failure(unknownFormatReason());
}

} // namespace Quillet
