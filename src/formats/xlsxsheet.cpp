/*
 * Turns the first sheet's XML into exchange units. readSheetUnits streams the part through
 * SheetReader::take, which dispatches each token. A Cell gathers one <c> element's reference,
 * type, value, formula or inline text; endCell turns it into a column and a text, and endRow turns
 * the row into a unit. The first row holding any text is the header, which ExchangeColumns reads
 * to find its columns; after it, only the named columns are kept.
 */
#include "xlsxsheet.h"

#include "exchangecolumns.h"
#include "readbounds.h"
#include "table/exchangedocument.h"
#include "xlsxcelltext.h"
#include "xlsxtext.h"
#include "zipxmlmember.h"

#include <QMap>

#include <optional>

namespace Quillet {

namespace {

// The widest sheet a spreadsheet program makes: columns A to XFD.
constexpr int maxColumns = 16384;

// The column of a cell reference such as "AB12", counted from 0; none when it names none.
std::optional<int> columnOfReference(QStringView reference)
{
    int column = 0;
    qsizetype letters = 0;
    while (letters < reference.size() && reference[letters] >= u'A' && reference[letters] <= u'Z') {
        // Letters count from 1 in base 26. For example, "AB12" gives 1*26+2 = 28, returned as 27,
        // and "XFD" gives 24*676+6*26+4 = 16384, returned as 16383. More than three letters is
        // past XFD.
        column = column * 26 + (reference[letters].unicode() - u'A' + 1);
        if (++letters > 3)
            return std::nullopt;
    }
    // Lower-case letters, or a reference that starts with a digit, give no letters and so no
    // column. What follows the letters is not checked.
    if (letters == 0 || column > maxColumns)
        return std::nullopt;
    return column - 1;
}

// One cell as the sheet's XML gives it, gathered from its tokens.
struct Cell
{
    QString reference;
    QString type;
    QString value;
    QString formula;
    RichTextGatherer inlineText;
    bool inInline = false;
    QString *field = nullptr; // the <v> or <f> whose characters come in

    bool overflows() const
    {
        // A "str" cell's <v> may hold escapes of seven units each, so it gets the gatherer's
        // allowance. A formula gains only the "=" prefix, so one past readerMaxTextLength still
        // fails cellText's check.
        return value.size() > 7 * (readerMaxTextLength + 1) ||
               formula.size() > readerMaxTextLength || inlineText.overflows();
    }
};

class SheetReader
{
public:
    SheetReader(const QString &part, const QStringList &sharedStrings, QList<ExchangeUnit> &units)
        : part(part), sharedStrings(sharedStrings), units(units)
    {}

    bool foundHeader() const { return header.has_value(); }

    ReadResult take(QXmlStreamReader &xml)
    {
        if (xml.isStartElement())
            return start(xml);
        if (xml.isEndElement())
            return end(xml);
        if (xml.isCharacters() && inCell) {
            // Inside <is>, characters go to the gatherer, which keeps only those of its <t>
            // elements. Elsewhere, only those of an open <v> or <f> are kept, and appending stops
            // once the cell overflows.
            if (cell.inInline)
                cell.inlineText.take(xml);
            else if (cell.field && !cell.overflows())
                cell.field->append(xml.text());
        }
        return ReadResult::success();
    }

private:
    const QString &part;
    const QStringList &sharedStrings;
    QList<ExchangeUnit> &units;
    // Before the header: every cell of the row by column; after: the named columns' cells.
    QMap<int, QString> row;
    std::optional<ExchangeColumns> header;
    Cell cell;
    bool inCell = false;
    int lastColumn = -1;
    // Whether a cell of the row holds text, in a column read or not: a row whose only text is
    // its status, or a reviewer's note, is still an entry, as in the CSV.
    bool rowHasText = false;

    ReadResult fault(const QXmlStreamReader &xml, ReadFailure reason, const QString &what) const
    {
        return xmlMemberFault(part, xml, reason, what);
    }

    ReadResult start(QXmlStreamReader &xml)
    {
        const QStringView name = xml.name();
        if (name == u"row") {
            row.clear();
            lastColumn = -1;
            rowHasText = false;
        } else if (name == u"c") {
            cell = {};
            inCell = true;
            cell.reference = xml.attributes().value(QLatin1String("r")).toString();
            cell.type = xml.attributes().value(QLatin1String("t")).toString();
        } else if (inCell && name == u"is") {
            cell.inInline = true;
            cell.inlineText.start();
        } else if (inCell && cell.inInline) {
            cell.inlineText.take(xml);
        } else if (inCell && name == u"v") {
            cell.field = &cell.value;
        } else if (inCell && name == u"f") {
            cell.field = &cell.formula;
        }
        return ReadResult::success();
    }

    ReadResult end(QXmlStreamReader &xml)
    {
        const QStringView name = xml.name();
        if (name == u"c")
            return endCell(xml);
        if (name == u"row")
            return endRow(xml);
        if (inCell && name == u"is")
            cell.inInline = false;
        else if (inCell && cell.inInline)
            cell.inlineText.take(xml);
        else if (inCell && (name == u"v" || name == u"f"))
            cell.field = nullptr;
        return ReadResult::success();
    }

    ReadResult cellText(const QXmlStreamReader &xml, QString &text) const
    {
        // A formula's value is what the reviewer saw in the cell (a translation copied with "=B2"
        // is the source's text, not "=B2"); a formula no program has computed yet, as libraries
        // write them, has only its own text to give.
        if (!cell.formula.isEmpty() && cell.value.isEmpty()) {
            // A formula with a cached value goes to the branches below and gives that value. Only
            // one without a value gives "=" and its text, such as "=B2".
            text = u'=' + cell.formula;
        } else if (cell.type == u"s") {
            bool number = false;
            // Trimmed, so an index padded with white space still parses. Anything else that is not
            // an integer within the list fails.
            const int index = cell.value.trimmed().toInt(&number);
            if (!number || index < 0 || index >= sharedStrings.size())
                return fault(
                    xml, ReadFailure::NotATable,
                    QStringLiteral("the cell %1 points to no shared string").arg(cell.reference));
            text = sharedStrings[index];
        } else if (cell.type == u"inlineStr") {
            text = cell.inlineText.text();
        } else if (cell.type == u"str") {
            text = unescapeXlsxText(cell.value);
        } else {
            // A cell with no type or any other type gives its <v> as written, such as "42".
            text = cell.value;
        }
        if (text.size() > readerMaxTextLength)
            return fault(xml, ReadFailure::TextTooLong,
                         QStringLiteral("the cell %1 is longer than %2 characters, the most a "
                                        "table's text holds")
                             .arg(cell.reference)
                             .arg(readerMaxTextLength));
        return ReadResult::success();
    }

    ReadResult endCell(const QXmlStreamReader &xml)
    {
        inCell = false;
        // A cell without r follows the one before it. The first such cell of a row is column 0,
        // since lastColumn is reset to -1 at each <row>.
        const std::optional<int> column = cell.reference.isEmpty()
                                              ? std::optional<int>(lastColumn + 1)
                                              : columnOfReference(cell.reference);
        // columnOfReference stays below maxColumns, but lastColumn + 1 after column 16383 reaches
        // it.
        if (!column || *column >= maxColumns)
            return fault(xml, ReadFailure::NotATable,
                         QStringLiteral("\"%1\" is not a cell of a sheet").arg(cell.reference));
        // Set before the text is read, so an empty cell still moves the next unreferenced cell one
        // column on.
        lastColumn = *column;
        QString text;
        if (const ReadResult read = cellText(xml, text); !read.ok)
            return read;
        // Empty cells store nothing, so they neither make a row count nor supply a header name.
        if (text.isEmpty())
            return ReadResult::success();
        rowHasText = true;
        if (!header || *column == header->key || *column == header->reference ||
            *column == header->translation)
            row.insert(*column, text);
        return ReadResult::success();
    }

    ReadResult endRow(const QXmlStreamReader &xml)
    {
        if (!rowHasText)
            return ReadResult::success();
        if (!header)
            return readHeader(xml);
        // Checked before appending, so exactly readerMaxEntries units are accepted.
        if (units.size() == readerMaxEntries)
            return fault(xml, ReadFailure::TooManyEntries,
                         QStringLiteral("more than %1 rows of entries, the most a table holds")
                             .arg(readerMaxEntries));
        ExchangeUnit unit;
        // A column the row left empty gives an empty string through QMap::value.
        unit.key = row.value(header->key);
        unit.source = row.value(header->reference);
        unit.translation = row.value(header->translation);
        units.append(std::move(unit));
        return ReadResult::success();
    }

    ReadResult readHeader(const QXmlStreamReader &xml)
    {
        // The row is not empty here, because before the header every cell with text is stored.
        // Gaps become empty names: cells in A and C give three names with an empty one for B.
        QStringList names(row.lastKey() + 1);
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            names[it.key()] = it.value();
        ExchangeColumns columns;
        // The fault keeps find's reason and wording and gains the part and position.
        if (const ReadResult found = columns.find(names); !found.ok)
            return fault(xml, found.reason, found.error);
        header = columns;
        return ReadResult::success();
    }
};

} // namespace

ReadResult readSheetUnits(ZipArchive &archive, const QString &part,
                          const QStringList &sharedStrings, QList<ExchangeUnit> &units)
{
    units.clear();
    SheetReader reader(part, sharedStrings, units);
    const ReadResult read =
        readZipXmlMember(archive, part, xlsxReaderMaxPartSize,
                         [&](QXmlStreamReader &xml) { return reader.take(xml); });
    // A sheet whose rows hold no text reads without fault, so the missing header is caught here.
    if (read.ok && !reader.foundHeader())
        return ReadResult::failure(ReadFailure::NotATable,
                                   part + QStringLiteral(": the sheet is empty, so it names no "
                                                         "\"key\" column"));
    return read;
}

} // namespace Quillet
