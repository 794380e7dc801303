/*
 * Parses a JSON array of objects holding "key" and "value" from a QIODevice into a list of pairs,
 * reading the device in chunks into one byte buffer. `position` indexes that buffer. Bytes behind
 * it are dropped from time to time, with `droppedBytes`, `droppedLines` and `droppedColumns`
 * keeping what the size bound and error positions still need. fill enforces the size bound by
 * setting `pastBound`, and parse turns any failure met after that into TooLarge. failAt writes the
 * "line, column" message, and failAtBound also sets the reason.
 */
#include "jsontableparser.h"

#include "readbounds.h"

#include <algorithm>

namespace Quillet {

namespace {

// Bytes asked of the device at a time; passed bytes are dropped once they fill as much.
constexpr qsizetype chunkSize = 1 << 20;

// Bytes that stand for themselves inside a string: printable ASCII but the quote and backslash.
bool isPlainAscii(uchar byte)
{
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

int hexDigitValue(uchar digit)
{
    // -1 marks a byte that is not a hex digit, and parseEscape fails on it.
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

// Upper-case hexadecimal digits, padded with zeros to `width`.
QString hexDigits(uint value, int width)
{
    return QString::number(value, 16).rightJustified(width, QChar(u'0')).toUpper();
}

QString hexByte(uchar byte)
{
    return QStringLiteral("0x") + hexDigits(byte, 2);
}

} // namespace

// The constructor reads until three bytes are there or the device gives no more, so a byte-order
// mark split across reads is still seen. A mark is skipped by starting textStart and position
// after it, so error columns never count it.
JsonTableParser::JsonTableParser(QIODevice &device) : device(device)
{
    while (buffer.size() < 3 && fill()) {
    }
    if (buffer.startsWith("\xEF\xBB\xBF"))
        textStart = position = 3;
}

bool JsonTableParser::parse(Entries &entries)
{
    // The parse runs in a lambda so that every early failure still passes the bound check below.
    const bool parsed = [this, &entries] {
        skipWhitespace();
        if (!expect('[', "\"[\" to open the table"))
            return false;
        skipWhitespace();
        // "[]", with or without whitespace inside, is an empty table.
        if (!atEnd() && peek() == ']') {
            ++position;
        } else {
            for (;;) {
                QString key;
                QString value;
                if (!parseEntry(key, value))
                    return false;
                // The count is checked after an entry is parsed, so the entry beyond
                // readerMaxEntries is the one refused.
                if (entries.size() == readerMaxEntries)
                    return failAtBound(ReadFailure::TooManyEntries,
                                       QStringLiteral("more than %1 entries, the most a table "
                                                      "holds")
                                           .arg(readerMaxEntries));
                entries.append({std::move(key), std::move(value)});
                // Once a chunk's worth of bytes lies behind the position, they are dropped, so the
                // buffer never keeps the whole file.
                if (position >= chunkSize)
                    dropPassedBytes();
                skipWhitespace();
                // Anything but a comma ends the list, and expect then demands the closing bracket.
                if (atEnd() || peek() != ',')
                    break;
                ++position;
                skipWhitespace();
            }
            if (!expect(']', "\",\" or \"]\" after an entry"))
                return false;
        }
        skipWhitespace();
        // Nothing but whitespace may follow the closing bracket.
        if (!atEnd())
            return failExpecting("the end of the file after the table");
        return true;
    }();
    // Whatever fault the parse met at the bound, the cause is the endless data.
    if (!parsed && pastBound)
        return failAtBound(ReadFailure::TooLarge,
                           QStringLiteral("the data goes on past %1 bytes, more than the JSON of "
                                          "the largest table")
                               .arg(jsonReaderMaxFileSize));
    return parsed;
}

bool JsonTableParser::fill()
{
    // Once the bound is passed, nothing more is read, so every later fill reports the end.
    if (pastBound)
        return false;
    const qsizetype oldSize = buffer.size();
    // The buffer grows by a chunk, the device reads into its tail, and the buffer shrinks to what
    // arrived; a failed read (-1) counts as nothing.
    buffer.resize(oldSize + chunkSize);
    const qint64 got = device.read(buffer.data() + oldSize, chunkSize);
    buffer.resize(oldSize + std::max<qint64>(got, 0));
    // The bound counts every byte ever read, dropped ones included. The read that crosses it is
    // discarded whole, so the bytes kept never exceed the bound.
    if (droppedBytes + buffer.size() > jsonReaderMaxFileSize) {
        pastBound = true;
        buffer.resize(oldSize);
        return false;
    }
    return got > 0;
}

void JsonTableParser::dropPassedBytes()
{
    // Lines and columns count only bytes from textStart, so a skipped byte-order mark adds no
    // column; droppedBytes still takes them all.
    const QByteArrayView passed(buffer.constData() + textStart, position - textStart);
    const qsizetype lastLineFeed = passed.lastIndexOf('\n');
    droppedLines += int(std::count(passed.begin(), passed.end(), '\n'));
    // With a line feed among the dropped bytes, the column restarts and counts only what follows
    // the last one; otherwise the dropped bytes extend the carried column. For example, dropping
    // "ab\ncé" adds one line and sets the column count to 2.
    if (lastLineFeed >= 0)
        droppedColumns = 0;
    // Columns count characters, not bytes: every byte but a UTF-8 continuation byte starts one.
    droppedColumns += std::count_if(passed.begin() + lastLineFeed + 1, passed.end(),
                                    [](char byte) { return (uchar(byte) & 0xC0) != 0x80; });
    droppedBytes += position;
    // After the removal, offset 0 is the next unread byte.
    buffer.remove(0, position);
    position = textStart = 0;
}

bool JsonTableParser::parseEntry(QString &key, QString &value)
{
    if (!expect('{', "\"{\" to open an entry"))
        return false;
    bool haveKey = false;
    bool haveValue = false;
    skipWhitespace();
    // "{}" skips the loop and fails below for lacking its "key".
    bool moreMembers = atEnd() || peek() != '}';
    while (moreMembers) {
        // Errors about a name point at its opening quote, not past it.
        const qsizetype nameStart = position;
        if (atEnd() || peek() != '"')
            return failExpecting("a member name in double quotes");
        QString name;
        if (!parseString(name))
            return false;
        const bool isKey = name == u"key";
        // Only "key" and "value" are allowed, each once, in either order.
        if (!isKey && name != u"value")
            return failAt(nameStart, QStringLiteral("unknown member \"") + name +
                                         QStringLiteral("\"; an entry holds only \"key\" and "
                                                        "\"value\""));
        if (isKey ? haveKey : haveValue)
            return failAt(nameStart, QStringLiteral("the member \"") + name +
                                         QStringLiteral("\" appears twice in this entry"));
        skipWhitespace();
        if (!expect(':', "\":\" after the member name"))
            return false;
        skipWhitespace();
        if (atEnd() || peek() != '"')
            return failExpecting(isKey ? "a string as the \"key\"" : "a string as the \"value\"");
        // The string is parsed straight into the caller's key or value.
        if (!parseString(isKey ? key : value))
            return false;
        (isKey ? haveKey : haveValue) = true;
        skipWhitespace();
        moreMembers = !atEnd() && peek() == ',';
        if (moreMembers) {
            ++position;
            skipWhitespace();
        }
    }
    // After the last member, a missing comma or closing brace fails here.
    if (atEnd() || peek() != '}')
        return failExpecting("\",\" or \"}\" after a member");
    // When both members are missing, the message names "key".
    if (!haveKey || !haveValue)
        return fail(QStringLiteral("the entry lacks its \"") +
                    (haveKey ? QStringLiteral("value") : QStringLiteral("key")) +
                    QStringLiteral("\" member"));
    ++position;
    return true;
}

bool JsonTableParser::parseString(QString &text)
{
    // The string's start is kept so errors can name where it opens, and so the parser can rewind
    // to it before reporting a text that is too long.
    const qsizetype stringStart = position;
    ++position; // the opening quote
    for (;;) {
        const qsizetype runStart = position;
        // A run is cut at the longest text, so that an endless one is not gathered whole.
        while (!atEnd() && isPlainAscii(peek()) && position - runStart <= readerMaxTextLength)
            ++position;
        // A run of plain ASCII is appended in one go; any other byte is handled as one character
        // per pass of the loop.
        if (position > runStart)
            text.append(QLatin1StringView(buffer.constData() + runStart, position - runStart));
        // This is checked after each run, escape and multi-byte character. A run stops one byte
        // past the limit, so the run alone can trip this check.
        if (text.size() > readerMaxTextLength) {
            // Rewinding makes the error point at the string's opening quote.
            position = stringStart;
            return failAtBound(ReadFailure::TextTooLong,
                               QStringLiteral("this string is longer than %1 characters, the most "
                                              "a table's texts hold")
                                   .arg(readerMaxTextLength));
        }
        if (atEnd())
            return failAt(stringStart, QStringLiteral("this string is not closed before the end of "
                                                      "the file"));
        const uchar byte = peek();
        if (byte == '"') {
            ++position;
            return true;
        }
        if (byte == '\\') {
            if (!parseEscape(text))
                return false;
        } else if (byte < 0x20) {
            return fail(QStringLiteral("control character U+") + hexDigits(byte, 4) +
                        QStringLiteral(" must be escaped inside a string"));
        } else if (!parseMultiByteCharacter(text)) {
            return false;
        }
    }
}

bool JsonTableParser::parseEscape(QString &text)
{
    const qsizetype escapeStart = position;
    ++position; // the backslash
    // At the end of the data, kind is 0 and falls through to the unknown-escape error.
    const uchar kind = atEnd() ? 0 : uchar(buffer[position++]);
    switch (kind) {
    case '"':
    case '\\':
    case '/':
        // These three escapes stand for themselves.
        text.append(QChar(char16_t(kind)));
        return true;
    case 'b':
        text.append(QChar(u'\b'));
        return true;
    case 'f':
        text.append(QChar(u'\f'));
        return true;
    case 'n':
        text.append(QChar(u'\n'));
        return true;
    case 'r':
        text.append(QChar(u'\r'));
        return true;
    case 't':
        text.append(QChar(u'\t'));
        return true;
    case 'u':
        break;
    default:
        return failAt(escapeStart, QStringLiteral("unknown escape; a backslash may be followed "
                                                  "only by one of \" \\ / b f n r t u"));
    }
    // \uXXXX gives exactly one code unit, so a lone surrogate stays what it is.
    char16_t unit = 0;
    for (int digit = 0; digit < 4; ++digit) {
        // A missing digit or a non-hex byte fails at the backslash.
        const int value = atEnd() ? -1 : hexDigitValue(peek());
        if (value < 0)
            return failAt(escapeStart, QStringLiteral("\\u must be followed by four hexadecimal "
                                                      "digits"));
        unit = char16_t(unit * 16 + value);
        ++position;
    }
    text.append(QChar(unit));
    return true;
}

bool JsonTableParser::parseMultiByteCharacter(QString &text)
{
    const uchar lead = peek();
    int length = 0;
    char32_t codePoint = 0;
    // The bounds of the second byte exclude overlong forms, UTF-8-encoded surrogates and code
    // points beyond U+10FFFF.
    uchar secondLow = 0x80;
    uchar secondHigh = 0xBF;
    // 0xC0 and 0xC1 would only lead overlong forms, so two-byte leads start at 0xC2. Likewise E0
    // A0 80 is U+0800, the smallest three-byte character, while E0 9F BF would be an overlong
    // U+07FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return fail(QStringLiteral("invalid UTF-8: byte ") + hexByte(lead) +
                    QStringLiteral(" cannot start a character"));
    }
    // The parser reads until the whole sequence is buffered or the data ends; a missing byte reads
    // as 0 below and fails the range test.
    while (buffer.size() < position + length && fill()) {
    }
    for (int i = 1; i < length; ++i) {
        const qsizetype at = position + i;
        const uchar byte = at < buffer.size() ? uchar(buffer[at]) : 0;
        const bool inRange =
            i == 1 ? byte >= secondLow && byte <= secondHigh : byte >= 0x80 && byte <= 0xBF;
        if (!inRange) {
            if (lead == 0xED && i == 1 && byte >= 0xA0 && byte <= 0xBF)
                return fail(QStringLiteral("invalid UTF-8: a surrogate cannot be encoded in UTF-8; "
                                           "write it as a \\uXXXX escape"));
            return fail(QStringLiteral("invalid UTF-8 sequence starting with byte ") +
                        hexByte(lead));
        }
        // For C3 A9, the code point goes from 0x03 to (0x03 << 6) | 0x29 = 0xE9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    position += length;
    // A character above U+FFFF takes two UTF-16 units, the high surrogate first.
    if (codePoint > 0xFFFF) {
        text.append(QChar(QChar::highSurrogate(codePoint)));
        text.append(QChar(QChar::lowSurrogate(codePoint)));
    } else {
        text.append(QChar(char16_t(codePoint)));
    }
    return true;
}

bool JsonTableParser::expect(char wanted, const char *what)
{
    if (atEnd() || peek() != uchar(wanted))
        return failExpecting(what);
    ++position;
    return true;
}

void JsonTableParser::skipWhitespace()
{
    for (;;) {
        // At the buffer's end, the passed bytes are dropped and more is read; when no more data
        // comes, the loop ends with position at the end.
        if (position >= buffer.size()) {
            // Nothing before the whitespace is looked at again, so a run of it costs no memory.
            dropPassedBytes();
            if (!fill())
                return;
        }
        const uchar byte = peek();
        if (byte != ' ' && byte != '\t' && byte != '\n' && byte != '\r')
            return;
        ++position;
    }
}

bool JsonTableParser::failAt(qsizetype offset, const QString &message)
{
    // Lines and columns are counted over the bytes still buffered from textStart, then added to
    // what dropPassedBytes carried over.
    int line = 1 + droppedLines;
    qsizetype lineStart = textStart;
    for (qsizetype i = textStart; i < offset; ++i) {
        if (buffer[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    // Columns count characters, not bytes: every byte but a UTF-8 continuation byte starts one.
    qsizetype column = 1 + (lineStart == textStart ? droppedColumns : 0);
    for (qsizetype i = lineStart; i < offset; ++i) {
        if ((uchar(buffer[i]) & 0xC0) != 0x80)
            ++column;
    }
    // failAt sets only the text; only failAtBound changes the reason.
    errorText = QStringLiteral("line %1, column %2: ").arg(line).arg(column) + message;
    return false;
}

bool JsonTableParser::failAtBound(ReadFailure reason, const QString &message)
{
    failure = reason;
    return fail(message);
}

bool JsonTableParser::failExpecting(const char *what)
{
    return fail(QStringLiteral("expected ") + QLatin1StringView(what) + QStringLiteral(", found ") +
                describeCurrent());
}

QString JsonTableParser::describeCurrent()
{
    if (atEnd())
        return QStringLiteral("the end of the file");
    const uchar byte = peek();
    // A visible ASCII byte is quoted. Anything else, a space included, is named in hexadecimal, as
    // 0x0A for a line feed.
    if (byte > 0x20 && byte < 0x7F)
        return QStringLiteral("\"") + QChar(char16_t(byte)) + QStringLiteral("\"");
    return QStringLiteral("byte ") + hexByte(byte);
}

} // namespace Quillet
