#include "textformat.h"

#include "filereader.h"
#include "littleendianreader.h"
#include "readbounds.h"
#include "sharedtextbuffer.h"
#include "table/stringtable.h"
#include "table/textmatch.h"
#include "table/unitblock.h"

#include <QtEndian>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

constexpr QStringView escapedLineFeed = u"\\n";

ReadResult tooLarge(const QString &error)
{
    return ReadResult::failure(ReadFailure::TooLarge, error);
}

bool isLineTerminator(char16_t unit)
{
    return unit <= u'\r' && (unit == u'\n' || unit == u'\r' || unit == u'\0');
}

// The index of the first line terminator among `count` UTF-16LE code units at `bytes`, or `count`.
qsizetype findLineTerminator(const char *bytes, qsizetype count)
{
    qsizetype index = 0;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // A block at a time, where the bytes are the machine's own units: text units almost never are
    // control characters up to U+000D, so the exact check below runs only near a terminator.
    const UnitBlock lastTerminator = UnitBlock::filled(u'\r');
    for (; index + UnitBlock::units <= count; index += UnitBlock::units) {
        if (UnitBlock::loadBytes(bytes + 2 * index).atMost(lastTerminator).hits() != 0)
            break;
    }
#endif
    for (; index < count; ++index) {
        if (isLineTerminator(qFromLittleEndian<quint16>(bytes + 2 * index)))
            break;
    }
    return index;
}

// Appends `count` UTF-16LE code units from `bytes` to `line`.
void appendUnits(QString &line, const char *bytes, qsizetype count)
{
    const qsizetype start = line.size();
    line.resize(start + count);
    qFromLittleEndian<quint16>(bytes, count, line.data() + start);
}

// Reads the next line into `line`, which is emptied first but keeps its storage, so an import
// reuses one buffer for all its lines. The terminator is found by scanning the reader's buffer,
// and each stretch of text is converted in one go. Returns false, with the rest of the line unread,
// once the line passes `maxLength` code units.
bool readTextLineInto(LittleEndianReader &reader, QString &line, qsizetype maxLength)
{
    line.resize(0);
    for (;;) {
        const QByteArrayView bytes = reader.peekBuffer();
        const qsizetype units = bytes.size() / 2;
        if (units == 0) {
            reader.consume(bytes.size()); // an odd last byte is not a code unit
            return true;
        }
        const qsizetype length = findLineTerminator(bytes.data(), units);
        appendUnits(line, bytes.data(), length);
        if (length == units) {
            reader.consume(2 * length);
            if (line.size() > maxLength)
                return false;
            continue;
        }
        const char16_t terminator = qFromLittleEndian<quint16>(bytes.data() + 2 * length);
        reader.consume(2 * length + 2);
        if (terminator == u'\r') {
            // A line feed right after a carriage return belongs to the same terminator.
            const QByteArrayView following = reader.peekBuffer();
            if (following.size() >= 2 && qFromLittleEndian<quint16>(following.data()) == u'\n')
                reader.consume(2);
        }
        return line.size() <= maxLength;
    }
}

// What a line holds: an entry, or nothing that a rewrite would keep.
enum class LineContent { Whole, PassedOver, TooLong };

// Adds the entry that a line holds, if any: the key between the first "{" and the first "}" after
// it, the value after that, both untrimmed; a comment from the first "¬" on is cut away first.
// `keep` makes a string of a piece of the line that stays as it is. Whole when the line was taken
// whole, so that nothing in it is lost when the file is rewritten; a blank line holds nothing to
// lose. TooLong, with nothing added, for a key or value longer than a table's texts can be.
template <typename Keep>
LineContent addEntryFromLine(QStringView line, StringTable &table, Keep keep)
{
    const bool hasComment = line.contains(QChar(textCommentMark));
    if (hasComment)
        line.truncate(line.indexOf(QChar(textCommentMark)));
    // A blank or all-space line holds no "{", so it falls out here too.
    const qsizetype open = line.indexOf(u'{');
    if (open < 0)
        return !hasComment && line.trimmed().isEmpty() ? LineContent::Whole
                                                       : LineContent::PassedOver;
    const qsizetype close = line.indexOf(u'}', open + 1);
    if (close < 0)
        return LineContent::PassedOver;
    const QStringView key = line.sliced(open + 1, close - open - 1);
    const QStringView escaped = line.sliced(close + 1);
    QString value = containsText(escaped, escapedLineFeed) ? unescapeValue(escaped) : keep(escaped);
    if (key.size() > readerMaxTextLength || value.size() > readerMaxTextLength)
        return LineContent::TooLong;
    StringEntry *entry = table.insertAfterCursor();
    entry->key = keep(key);
    entry->value = std::move(value);
    return !hasComment && open == 0 ? LineContent::Whole : LineContent::PassedOver;
}

// What every line goes through, however it was read: the bounds of a table, the entry it holds,
// and the count of lines passed over.
class LineTaker
{
public:
    explicit LineTaker(StringTable &table) : table(table) {}

    template <typename Keep> ReadResult take(QStringView line, Keep keep)
    {
        if (lines == textReaderMaxLines)
            return tooLarge(
                u"the data goes on past %1 lines, more than any table's text file"_s.arg(
                    textReaderMaxLines));
        const LineContent content = addEntryFromLine(line, table, keep);
        if (content == LineContent::TooLong)
            return ReadResult::failure(
                ReadFailure::TextTooLong,
                u"a key or value is longer than %1 characters, the most a table holds"_s.arg(
                    readerMaxTextLength));
        if (table.size() > readerMaxEntries)
            return ReadResult::failure(
                ReadFailure::TooManyEntries,
                u"the file holds more than %1 entries, the most a table holds"_s.arg(
                    readerMaxEntries));
        if (content == LineContent::PassedOver && !(lines == 0 && line == textHeaderLine))
            ++report.droppedLines;
        ++lines;
        return ReadResult::success();
    }

    TextReadReport report;

private:
    StringTable &table;
    qsizetype lines = 0;
};

ReadResult lineTooLong()
{
    return tooLarge(
        u"a line goes on past %1 characters, more than any entry's line"_s.arg(longestEntryLine));
}

// Reads a pipe as it comes, a line at a time, each text copied out of the line.
ReadResult importStreamed(QIODevice &device, LineTaker &taker)
{
    LittleEndianReader reader(device);
    reader.skip(2);
    const auto copy = [](QStringView piece) {
        return piece.toString();
    };
    QString line;
    while (!reader.atEnd()) {
        if (reader.offset() > textReaderMaxFileSize)
            return tooLarge(
                u"the data goes on past %1 bytes, more than any table's text file"_s.arg(
                    textReaderMaxFileSize));
        if (!readTextLineInto(reader, line, longestEntryLine))
            return lineTooLong();
        if (ReadResult taken = taker.take(line, copy); !taken.ok)
            return taken;
    }
    return ReadResult::success();
}

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
// Reads a file whole into one buffer and scans its lines there. Keys, and values without an
// escaped line feed, become strings that share the buffer instead of copies, as the binary reader
// does: UTF-16LE after the two-byte mark is already the machine's order.
ReadResult importWhole(QIODevice &device, LineTaker &taker)
{
    const qint64 size = device.size() - device.pos();
    if (size > textReaderMaxFileSize)
        return tooLarge(u"the file is larger than %1 bytes, more than any table's text file"_s.arg(
            textReaderMaxFileSize));
    SharedTextBuffer buffer;
    char *bytes = buffer.reserveWhole(size);
    qint64 held = 0;
    while (held < size) {
        const qint64 got = device.read(bytes + held, size - held);
        if (got <= 0)
            break;
        held += got;
    }
    buffer.setSize(held);
    const auto *units = reinterpret_cast<const char16_t *>(buffer.bytes());
    const qsizetype count = held / 2; // an odd last byte is not a code unit
    const auto share = [&buffer, units](QStringView piece) {
        return buffer.text(2 * (piece.utf16() - units), piece.size());
    };
    for (qsizetype at = 1; at < count;) {
        const qsizetype length = findLineTerminator(buffer.bytes() + 2 * at, count - at);
        if (length > longestEntryLine)
            return lineTooLong();
        if (ReadResult taken = taker.take(QStringView(units + at, length), share); !taken.ok)
            return taken;
        at += length;
        if (at == count)
            break;
        // A line feed right after a carriage return belongs to the same terminator.
        const bool carriageReturn = units[at++] == u'\r';
        if (carriageReturn && at < count && units[at] == u'\n')
            ++at;
    }
    return ReadResult::success();
}
#endif

// What the start of a file that lacks the mark suggests it is, for the English message.
QString whatItLooksLike(TextEncodingGuess guess)
{
    switch (guess) {
    case TextEncodingGuess::Utf32Le:
        return u"it looks like UTF-32LE"_s;
    case TextEncodingGuess::Utf32Be:
        return u"it looks like UTF-32BE"_s;
    case TextEncodingGuess::Utf16Be:
        return u"it looks like UTF-16BE"_s;
    case TextEncodingGuess::Utf8WithMark:
        return u"it looks like UTF-8 with a byte-order mark"_s;
    case TextEncodingGuess::Utf16LeWithoutMark:
        return u"it looks like UTF-16LE without its byte-order mark"_s;
    case TextEncodingGuess::Utf16BeWithoutMark:
        return u"it looks like UTF-16BE without its byte-order mark"_s;
    case TextEncodingGuess::Empty:
        return u"it is empty"_s;
    case TextEncodingGuess::EightBit:
        break;
    }
    return u"it looks like UTF-8 or another 8-bit encoding"_s;
}

// Refuses input that does not begin with the UTF-16LE byte-order mark, saying what it looks like.
// UTF-32LE begins with the same two bytes but is told apart by the NUL unit after them, which no
// text file of this format starts with. An empty input has no mark either: the writer always
// writes one, so an empty file, or standard input that gave nothing, is not a table (read as an
// empty one, it would let a rewrite drop every entry).
ReadResult checkByteOrderMark(QIODevice &device)
{
    const QByteArray start = device.peek(4);
    const bool utf16Le =
        start.startsWith("\xFF\xFE") && !start.startsWith(QByteArrayView("\xFF\xFE\0\0", 4));
    if (utf16Le)
        return ReadResult::success();
    return ReadResult::failure(ReadFailure::NotUtf16Le,
                               u"not a UTF-16LE text file with its byte-order mark (FF FE); "_s +
                                   whatItLooksLike(guessTextEncoding(start)));
}

} // namespace

TextEncodingGuess guessTextEncoding(QByteArrayView start)
{
    const auto startsWith = [start](std::initializer_list<unsigned char> bytes) {
        if (start.size() < qsizetype(bytes.size()))
            return false;
        return std::equal(bytes.begin(), bytes.end(), start.begin(), [](unsigned char a, char b) {
            return a == static_cast<unsigned char>(b);
        });
    };
    if (start.isEmpty())
        return TextEncodingGuess::Empty;
    if (startsWith({0xFF, 0xFE, 0x00, 0x00}))
        return TextEncodingGuess::Utf32Le;
    if (startsWith({0x00, 0x00, 0xFE, 0xFF}))
        return TextEncodingGuess::Utf32Be;
    if (startsWith({0xFE, 0xFF}))
        return TextEncodingGuess::Utf16Be;
    if (startsWith({0xEF, 0xBB, 0xBF}))
        return TextEncodingGuess::Utf8WithMark;
    if (start.size() >= 2 && start[0] != 0 && start[1] == 0)
        return TextEncodingGuess::Utf16LeWithoutMark;
    if (start.size() >= 2 && start[0] == 0 && start[1] != 0)
        return TextEncodingGuess::Utf16BeWithoutMark;
    return TextEncodingGuess::EightBit;
}

ReadResult importText(QIODevice &device, StringTable &table, TextReadReport *report)
{
    if (ReadResult mark = checkByteOrderMark(device); !mark.ok)
        return mark;
    StringTable read;
    LineTaker taker(read);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const ReadResult result =
        device.isSequential() ? importStreamed(device, taker) : importWhole(device, taker);
#else
    const ReadResult result = importStreamed(device, taker);
#endif
    if (!result.ok)
        return result;
    table.swap(read);
    if (report)
        *report = taker.report;
    return ReadResult::success();
}

ReadResult importText(const QString &path, StringTable &table, TextReadReport *report)
{
    return readFile(
        path, [&table, report](QIODevice &device) { return importText(device, table, report); });
}

QString readTextLine(LittleEndianReader &reader)
{
    QString line;
    readTextLineInto(reader, line, std::numeric_limits<qsizetype>::max());
    return line;
}

} // namespace Quillet
