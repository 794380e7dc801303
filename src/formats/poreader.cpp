#include "pofile.h"
#include "readbounds.h"
#include "table/exchangedocument.h"

#include <QStringDecoder>

namespace Quillet {

namespace {

// The longest a text may be as bytes while it is read: four bytes of UTF-8 are at least one of
// its characters, so a longer one is too long whatever it holds.
constexpr qsizetype maxTextBytes = 4 * readerMaxTextLength;

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

int digitValue(char c, int base)
{
    int value = 36;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'z')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'Z')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// The byte a one-letter C escape stands for, or -1.
int letterEscape(char c)
{
    switch (c) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'v':
        return '\v';
    case '\\':
    case '"':
    case '\'':
    case '?':
        return c;
    default:
        return -1;
    }
}

// Reads a PO catalogue a line at a time: an entry is its comments, then msgctxt, msgid and msgstr,
// each a quoted C string that may go on in further quoted lines. Blank lines between entries are
// not needed, as with gettext's own reader.
class PoReader
{
public:
    explicit PoReader(QIODevice &device) : device(device) {}

    ReadResult read(ExchangeDocument &document);

private:
    enum class Field { None, Context, Id, String };

    QIODevice &device;
    ExchangeDocument readDocument;
    qint64 bytesRead = 0;
    int lineNumber = 0;
    std::optional<ReadResult> fault;

    // The entry being read: the last keyword seen, its texts as bytes, and its flags.
    Field field = Field::None;
    int entryLine = 0;
    bool haveContext = false;
    bool fuzzy = false;
    QByteArray context;
    QByteArray id;
    QByteArray string;

    bool nextLine(QByteArray &line);
    bool readLine(const QByteArray &line);
    bool readComment(QByteArrayView line);
    bool readKeyword(QByteArrayView line);
    bool readString(QByteArrayView line, qsizetype at);
    bool finishEntry();
    bool readHeader(const QString &header);
    bool decode(const QByteArray &bytes, QString &text);
    bool fail(ReadFailure reason, const QString &what, qsizetype column = -1);
};

ReadResult PoReader::read(ExchangeDocument &document)
{
    QByteArray line;
    while (nextLine(line) && readLine(line)) {
    }
    if (!fault) {
        if (field == Field::String)
            finishEntry();
        else if (field != Field::None)
            fail(ReadFailure::NotATable, QStringLiteral("the file ends inside an entry, before "
                                                        "its msgstr"));
    }
    if (fault)
        return *fault;
    document = std::move(readDocument);
    return ReadResult::success();
}

// The next line without its line end; false at the end of the data or at a fault. A comment line
// longer than any line we write is passed over; any other is refused.
bool PoReader::nextLine(QByteArray &line)
{
    line = device.readLine(poReaderMaxLineLength + 2);
    if (line.isEmpty())
        return false;
    ++lineNumber;
    bytesRead += line.size();
    if (lineNumber == 1 && line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    if (!line.endsWith('\n') && line.size() > poReaderMaxLineLength) {
        if (!line.trimmed().startsWith('#'))
            return fail(ReadFailure::TextTooLong,
                        QStringLiteral("the line is longer than %1 bytes, more than any text a "
                                       "table holds needs")
                            .arg(poReaderMaxLineLength));
        for (QByteArray rest = line;
             !rest.isEmpty() && !rest.endsWith('\n') && bytesRead <= poReaderMaxFileSize;
             bytesRead += rest.size())
            rest = device.readLine(poReaderMaxLineLength + 2);
        line = "#";
    }
    if (bytesRead > poReaderMaxFileSize)
        return fail(ReadFailure::TooLarge,
                    QStringLiteral("the data goes on past %1 bytes, more than the PO file of the "
                                   "largest table")
                        .arg(poReaderMaxFileSize));
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return true;
}

bool PoReader::readLine(const QByteArray &line)
{
    qsizetype start = 0;
    while (start < line.size() && isSpace(line[start]))
        ++start;
    const QByteArrayView rest = QByteArrayView(line).sliced(start);
    if (rest.isEmpty())
        return true;
    if (rest.front() == '#')
        return readComment(rest);
    if (rest.front() == '"') {
        if (field == Field::None)
            return fail(ReadFailure::NotATable,
                        QStringLiteral("a string without msgctxt, msgid or msgstr before it"));
        return readString(line, start);
    }
    return readKeyword(line);
}

// Comments come before their entry's keywords. "#," gives the flags, of which only "fuzzy"
// matters; "#~" is an obsolete entry, kept by gettext's tools only as a memory, and passed over.
bool PoReader::readComment(QByteArrayView line)
{
    if (field == Field::Context || field == Field::Id)
        return fail(ReadFailure::NotATable,
                    QStringLiteral("a comment inside an entry, before its msgstr"));
    if (field == Field::String && !finishEntry())
        return false;
    if (line.startsWith("#,")) {
        for (const QByteArray &flag : line.sliced(2).toByteArray().split(','))
            if (flag.trimmed() == "fuzzy")
                fuzzy = true;
    }
    return true;
}

bool PoReader::readKeyword(QByteArrayView line)
{
    qsizetype start = 0;
    while (isSpace(line[start]))
        ++start;
    qsizetype end = start;
    while (end < line.size() && !isSpace(line[end]) && line[end] != '"')
        ++end;
    const QByteArrayView keyword = line.sliced(start, end - start);
    if (keyword == "msgid_plural" || keyword.startsWith("msgstr["))
        return fail(ReadFailure::NotATable,
                    QStringLiteral("%1 begins plural forms, which a string table does not have")
                        .arg(QString::fromLatin1(keyword)));
    const bool isContext = keyword == "msgctxt";
    if (isContext || keyword == "msgid") {
        if (field == Field::String && !finishEntry())
            return false;
        if (field == Field::Id || (isContext && field == Field::Context))
            return fail(
                ReadFailure::NotATable,
                QStringLiteral("%1 where msgstr was expected").arg(QString::fromLatin1(keyword)));
        if (field == Field::None)
            entryLine = lineNumber;
        field = isContext ? Field::Context : Field::Id;
        haveContext = haveContext || isContext;
    } else if (keyword == "msgstr") {
        if (field != Field::Id)
            return fail(ReadFailure::NotATable, QStringLiteral("msgstr without msgid before it"));
        field = Field::String;
    } else {
        return fail(
            ReadFailure::NotATable,
            QStringLiteral("\"%1\" is none of msgctxt, msgid and msgstr")
                .arg(QString::fromUtf8(keyword.first(std::min<qsizetype>(keyword.size(), 40)))),
            start);
    }
    while (end < line.size() && isSpace(line[end]))
        ++end;
    if (end == line.size() || line[end] != '"')
        return fail(ReadFailure::NotATable,
                    QStringLiteral("a quoted string after %1").arg(QString::fromLatin1(keyword)),
                    end);
    return readString(line, end);
}

// Appends the C string that opens at `at` to the current field's bytes.
bool PoReader::readString(QByteArrayView line, qsizetype at)
{
    QByteArray &out = field == Field::Context ? context : field == Field::Id ? id : string;
    qsizetype i = at + 1;
    for (;;) {
        if (i >= line.size())
            return fail(ReadFailure::NotATable, QStringLiteral("the string has no closing quote"),
                        i);
        const char c = line[i];
        if (c == '"')
            break;
        if (c != '\\') {
            out.append(c);
            ++i;
        } else if (i + 1 < line.size() && letterEscape(line[i + 1]) >= 0) {
            out.append(char(letterEscape(line[i + 1])));
            i += 2;
        } else {
            // An octal escape of up to three digits, or a hexadecimal one; either is one byte.
            const bool hex = i + 1 < line.size() && line[i + 1] == 'x';
            const int base = hex ? 16 : 8;
            qsizetype j = hex ? i + 2 : i + 1;
            const qsizetype digitsStart = j;
            int value = 0;
            while (j < line.size() && (hex || j < digitsStart + 3) &&
                   digitValue(line[j], base) >= 0 && value <= 0xFF) {
                value = value * base + digitValue(line[j], base);
                ++j;
            }
            if (j == digitsStart || value > 0xFF)
                return fail(ReadFailure::NotATable,
                            QStringLiteral("an escape that is not one of C's"), i);
            out.append(char(value));
            i = j;
        }
        if (out.size() > maxTextBytes)
            return fail(ReadFailure::TextTooLong,
                        QStringLiteral("a text longer than %1 characters, the most a table holds")
                            .arg(readerMaxTextLength));
    }
    for (qsizetype j = i + 1; j < line.size(); ++j)
        if (!isSpace(line[j]))
            return fail(ReadFailure::NotATable,
                        QStringLiteral("something after the string's closing quote"), j);
    return true;
}

bool PoReader::decode(const QByteArray &bytes, QString &text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    if (decoder.hasError()) {
        lineNumber = entryLine;
        return fail(ReadFailure::NotATable, QStringLiteral("the entry is not UTF-8"));
    }
    if (text.size() > readerMaxTextLength) {
        lineNumber = entryLine;
        return fail(ReadFailure::TextTooLong,
                    QStringLiteral("the entry has a text longer than %1 characters, the most a "
                                   "table holds")
                        .arg(readerMaxTextLength));
    }
    return true;
}

// Takes the entry read so far into the document. The entry without msgctxt whose msgid is empty
// is the header; any other without msgctxt has no key to be matched by. A fuzzy translation is a
// guess awaiting review, not a finished one: it is read as none, so it never overwrites.
bool PoReader::finishEntry()
{
    ExchangeUnit unit;
    if (!decode(context, unit.key) || !decode(id, unit.source) || !decode(string, unit.translation))
        return false;
    const bool isHeader = !haveContext && unit.source.isEmpty();
    if (!haveContext && !isHeader) {
        lineNumber = entryLine;
        return fail(ReadFailure::NotATable,
                    QStringLiteral("the entry has no msgctxt, which holds its key"));
    }
    if (isHeader && !readHeader(unit.translation))
        return false;
    if (!isHeader) {
        if (readDocument.units.size() == readerMaxEntries) {
            lineNumber = entryLine;
            return fail(ReadFailure::TooManyEntries,
                        QStringLiteral("more than %1 entries, the most a table holds")
                            .arg(readerMaxEntries));
        }
        if (fuzzy)
            unit.translation.clear();
        unit.status = unit.translation.isEmpty() ? ExchangeStatus::NeedsWork : ExchangeStatus::Done;
        readDocument.units.append(std::move(unit));
    }
    field = Field::None;
    haveContext = fuzzy = false;
    context.clear();
    id.clear();
    string.clear();
    return true;
}

// The header's fields: the language translated into (and ours for the one translated from), and
// the character set, which must be UTF-8 (or plain ASCII, or the template's placeholder).
bool PoReader::readHeader(const QString &header)
{
    for (const QString &line : header.split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        const QString name = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        if (name.compare(u"Language", Qt::CaseInsensitive) == 0) {
            readDocument.targetLanguage = QString(value).replace(u'_', u'-');
        } else if (name.compare(u"X-Source-Language", Qt::CaseInsensitive) == 0) {
            readDocument.sourceLanguage = QString(value).replace(u'_', u'-');
        } else if (name.compare(u"Content-Type", Qt::CaseInsensitive) == 0) {
            const qsizetype at = value.indexOf(u"charset=", 0, Qt::CaseInsensitive);
            const QString charset = at < 0 ? QString() : value.mid(at + 8).section(u';', 0, 0);
            const QString known[] = {QStringLiteral("utf-8"), QStringLiteral("utf8"),
                                     QStringLiteral("charset"), QStringLiteral("ascii"),
                                     QStringLiteral("us-ascii")};
            if (at >= 0 && !std::any_of(std::begin(known), std::end(known), [&](const QString &k) {
                    return charset.trimmed().compare(k, Qt::CaseInsensitive) == 0;
                })) {
                lineNumber = entryLine;
                return fail(ReadFailure::NotATable,
                            QStringLiteral("the header gives the character set \"%1\"; only UTF-8 "
                                           "is read")
                                .arg(charset.trimmed().left(40)));
            }
        }
    }
    return true;
}

bool PoReader::fail(ReadFailure reason, const QString &what, qsizetype column)
{
    if (!fault)
        fault = ReadResult::failure(
            reason, column < 0 ? QStringLiteral("line %1: %2").arg(lineNumber).arg(what)
                               : QStringLiteral("line %1, column %2: %3")
                                     .arg(lineNumber)
                                     .arg(column + 1)
                                     .arg(what));
    return false;
}

} // namespace

ReadResult readPo(QIODevice &device, ExchangeDocument &document)
{
    return PoReader(device).read(document);
}

} // namespace Quillet
