#include "csvfile.h"

#include "atomicfilewriter.h"
#include "exchangecolumns.h"
#include "readbounds.h"
#include "table/exchangedocument.h"

#include <QStringDecoder>

namespace Quillet {

namespace {

constexpr char utf8ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr qsizetype chunkSize = 256 * 1024;

// Whether a spreadsheet would take `text` for a formula, or for a protected one: any number of
// apostrophes, then a sign that starts a formula (or a tab or a return, which some spreadsheets
// skip before one). Such a text is written after one more apostrophe, which the reader takes off
// again, so texts that merely start with an apostrophe ("'s morgens") go out and come back as
// they are.
bool looksLikeFormula(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u'\'')
        ++start;
    return start < text.size() && QStringView(u"=+-@\t\r").contains(text[start]);
}

void appendField(QString &row, QStringView text)
{
    const bool protect = looksLikeFormula(text);
    const bool quote = protect || text.contains(u',') || text.contains(u'"') ||
                       text.contains(u'\n') || text.contains(u'\r') || text.contains(u';') ||
                       (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (quote)
        row += u'"';
    if (protect)
        row += u'\'';
    for (const QChar unit : text) {
        if (unit == u'"')
            row += u'"';
        row += unit;
    }
    if (quote)
        row += u'"';
}

QString rowOf(const std::array<QStringView, 4> &fields)
{
    QString row;
    for (std::size_t column = 0; column < fields.size(); ++column) {
        if (column > 0)
            row += u',';
        appendField(row, fields[column]);
    }
    row += QStringLiteral("\r\n");
    return row;
}

} // namespace

WriteResult writeCsv(QIODevice &device, const ExchangeDocument &document)
{
    QByteArray out(utf8ByteOrderMark);
    out += rowOf(exchangeColumnNames).toUtf8();
    for (const ExchangeUnit &unit : document.units) {
        for (const QString *text : {&unit.key, &unit.source, &unit.translation})
            if (!text->isValidUtf16())
                return WriteResult::failure(
                    WriteFailure::WouldLose,
                    QStringLiteral("the entry \"%1\" holds a surrogate without its partner, which "
                                   "UTF-8 cannot carry; nothing written")
                        .arg(unit.key));
        const QString status = exchangeStatusName(unit.status);
        out += rowOf({unit.key, unit.source, unit.translation, status}).toUtf8();
        if (out.size() >= chunkSize) {
            if (const WriteResult written = writeAll(device, out.constData(), out.size());
                !written.ok)
                return written;
            out.clear();
        }
    }
    return writeAll(device, out.constData(), out.size());
}

namespace {

// The largest CSV worth reading: the writer's file of the largest table, every unit of the three
// texts taking three bytes of UTF-8 and quoted, with room for a status and a few more columns a
// reviewer adds. Past it, the input is no exchange file of a table.
constexpr qint64 csvReaderMaxFileSize =
    3 + (qint64(readerMaxEntries) + 1) * (4 * (3 * qint64(readerMaxTextLength) + 4) + 64);
// Blank rows are passed over, but not endlessly: a sheet has a row per entry and its header, and
// a reviewer's blank rows between them do not come to eight to every entry.
constexpr qsizetype csvReaderMaxRows = 8 * (qsizetype(readerMaxEntries) + 1);
// More columns than any sheet of ours has, even with a reviewer's own.
constexpr int csvMaxColumns = 64;

ReadResult failedAt(ReadFailure reason, int line, const QString &what)
{
    return ReadResult::failure(reason, QStringLiteral("line %1: %2").arg(line).arg(what));
}

// Reads rows of RFC 4180 fields: separated by `separator`, ended by CRLF, LF or CR, quoted with
// '"' where they hold either or a quote, which doubles inside. Keeps count of physical lines for
// the errors.
class CsvRows
{
public:
    CsvRows(QStringView text, QChar separator) : text(text), separator(separator) {}

    bool atEnd() const { return position >= text.size(); }
    int line() const { return lineNumber; }

    // The next row, or a failure naming the line where it went wrong.
    ReadResult next(QStringList &fields)
    {
        fields.clear();
        QString field;
        bool quoted = false;
        bool wasQuoted = false;
        int quoteLine = lineNumber;
        while (position < text.size()) {
            if (quoted) {
                // A quoted field runs to the next quote; a doubled one stands for itself.
                qsizetype quote = text.indexOf(u'"', position);
                if (quote < 0)
                    quote = text.size();
                const QStringView run = text.sliced(position, quote - position);
                lineNumber += lineBreaksIn(run);
                field += run;
                position = quote + 1;
                if (nextIs(u'"')) {
                    field += u'"';
                    ++position;
                } else if (quote < text.size()) {
                    quoted = false;
                }
            } else {
                const QChar unit = text[position];
                if (unit == u'"' && field.isEmpty() && !wasQuoted) {
                    quoted = wasQuoted = true;
                    quoteLine = lineNumber;
                    ++position;
                    continue;
                }
                if (unit == separator) {
                    ++position;
                    if (const ReadResult added = add(fields, field); !added.ok)
                        return added;
                    wasQuoted = false;
                    continue;
                }
                if (unit == u'\r' || unit == u'\n') {
                    ++position;
                    if (unit == u'\r' && nextIs(u'\n'))
                        ++position;
                    ++lineNumber;
                    return add(fields, field);
                }
                if (wasQuoted)
                    return failedAt(ReadFailure::NotATable, lineNumber,
                                    QStringLiteral("text after the closing quote of a field"));
                qsizetype end = position;
                while (end < text.size() && text[end] != separator && text[end] != u'\r' &&
                       text[end] != u'\n')
                    ++end;
                field += text.sliced(position, end - position);
                position = end;
            }
            if (field.size() > readerMaxTextLength)
                return failedAt(
                    ReadFailure::TextTooLong, lineNumber,
                    QStringLiteral("a field longer than %1 characters").arg(readerMaxTextLength));
        }
        if (quoted)
            return failedAt(ReadFailure::NotATable, quoteLine,
                            QStringLiteral("a quoted field is not closed before the end"));
        return add(fields, field);
    }

private:
    bool nextIs(QChar unit) const { return position < text.size() && text[position] == unit; }

    // The lines a run of a quoted field ends: at each LF, CR LF or lone CR.
    static int lineBreaksIn(QStringView run)
    {
        int breaks = 0;
        for (qsizetype i = 0; i < run.size(); ++i)
            if (run[i] == u'\n' ||
                (run[i] == u'\r' && (i + 1 == run.size() || run[i + 1] != u'\n')))
                ++breaks;
        return breaks;
    }

    ReadResult add(QStringList &fields, QString &field)
    {
        if (field.size() > readerMaxTextLength)
            return failedAt(
                ReadFailure::TextTooLong, lineNumber,
                QStringLiteral("a field longer than %1 characters").arg(readerMaxTextLength));
        if (fields.size() >= csvMaxColumns)
            return failedAt(ReadFailure::NotATable, lineNumber,
                            QStringLiteral("more than %1 columns").arg(csvMaxColumns));
        fields.append(std::move(field));
        field.clear();
        return ReadResult::success();
    }

    QStringView text;
    QChar separator;
    qsizetype position = 0;
    int lineNumber = 1;
};

// Spreadsheets set to a language that writes decimal commas save their CSV with semicolons (or
// tabs): the header row tells which, as the column names hold none of them.
QChar separatorOf(QStringView text)
{
    const QStringView header = text.left(text.indexOf(u'\n'));
    for (const QChar candidate : {u',', u';', u'\t'})
        if (header.contains(candidate))
            return candidate;
    return u',';
}

QString unprotected(QString text)
{
    if (text.startsWith(u'\'') && looksLikeFormula(text))
        text.remove(0, 1);
    return text;
}

ReadResult readBytes(QIODevice &device, QByteArray &bytes)
{
    for (QByteArray piece; bytes.size() <= csvReaderMaxFileSize; bytes += piece) {
        piece = device.read(std::min<qint64>(chunkSize, csvReaderMaxFileSize + 1 - bytes.size()));
        if (piece.isEmpty())
            return ReadResult::success();
    }
    return ReadResult::failure(ReadFailure::TooLarge,
                               QStringLiteral("the data goes on past %1 bytes, more than the CSV "
                                              "of the largest table")
                                   .arg(csvReaderMaxFileSize));
}

} // namespace

ReadResult readCsv(QIODevice &device, ExchangeDocument &document)
{
    QByteArray bytes;
    if (const ReadResult read = readBytes(device, bytes); !read.ok)
        return read;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return ReadResult::failure(ReadFailure::NotATable,
                                   QStringLiteral("the file is not UTF-8 text; save it from the "
                                                  "spreadsheet as CSV in UTF-8"));
    bytes.clear();
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);

    CsvRows rows(text, separatorOf(text));
    QStringList fields;
    if (const ReadResult header = rows.next(fields); !header.ok)
        return header;
    ExchangeColumns columns;
    if (const ReadResult found = columns.find(fields); !found.ok)
        return found;

    ExchangeDocument read;
    for (qsizetype rowCount = 1; !rows.atEnd(); ++rowCount) {
        const int line = rows.line();
        if (rowCount > csvReaderMaxRows)
            return failedAt(
                ReadFailure::TooManyEntries, line,
                QStringLiteral("more than %1 rows, blank ones included").arg(csvReaderMaxRows));
        if (const ReadResult row = rows.next(fields); !row.ok)
            return row;
        if (fields.join(QString()).isEmpty())
            continue; // a blank line, or a row of empty cells
        if (read.units.size() >= readerMaxEntries)
            return failedAt(ReadFailure::TooManyEntries, line,
                            QStringLiteral("more than %1 rows").arg(readerMaxEntries));
        const auto cell = [&fields](int column) {
            return column < fields.size() ? unprotected(fields[column]) : QString();
        };
        ExchangeUnit unit;
        unit.key = cell(columns.key);
        unit.source = cell(columns.reference);
        unit.translation = cell(columns.translation);
        read.units.append(std::move(unit));
    }
    document = std::move(read);
    return ReadResult::success();
}

} // namespace Quillet
