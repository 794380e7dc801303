/*
 * Writes a StringTable as JSON and reads it back through JsonTableParser. Each writer first puts
 * the cursor on the last entry and checks the table limits. Then writeJsonEntries builds the text
 * in a buffer and writes it out in chunks through writeAll, either to the given device or inside
 * writeFileAtomically. Each reader parses the whole input into a list of pairs first, and only
 * then clears and refills the table, so input that is refused leaves the table as it was.
 */
#include "jsonformat.h"

#include "atomicfilewriter.h"
#include "filereader.h"
#include "jsontableparser.h"
#include "table/stringtable.h"
#include "tablelimits.h"
#include "writercursor.h"

namespace Quillet {

namespace {

// Once the buffer reaches this many bytes (256 KiB) it is written out, so memory stays bounded
// however large the table is.
constexpr qsizetype chunkSize = 256 * 1024;

void appendUnitEscape(QByteArray &out, char16_t unit)
{
    static const char digits[] = "0123456789abcdef";
    const char escape[6] = {'\\',
                            'u',
                            digits[unit >> 12],
                            digits[(unit >> 8) & 0xf],
                            digits[(unit >> 4) & 0xf],
                            digits[unit & 0xf]};
    out.append(escape, 6);
}

// Reached only for code points from U+0080 on. The lead byte holds the top bits and each
// continuation byte six more; the last six are always appended at the end. For example, U+00E9
// gives 0xC3 then 0xA9.
void appendUtf8(QByteArray &out, char32_t codePoint)
{
    if (codePoint < 0x800) {
        out.append(char(0xC0 | (codePoint >> 6)));
    } else if (codePoint < 0x10000) {
        out.append(char(0xE0 | (codePoint >> 12)));
        out.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
    } else {
        out.append(char(0xF0 | (codePoint >> 18)));
        out.append(char(0x80 | ((codePoint >> 12) & 0x3F)));
        out.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
    }
    out.append(char(0x80 | (codePoint & 0x3F)));
}

// Appends `text` as a quoted JSON string. Control characters are escaped; other characters go out
// as UTF-8, except a surrogate without its partner, which UTF-8 cannot carry.
void appendJsonString(QByteArray &out, QStringView text)
{
    out.append('"');
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        switch (unit) {
        case u'"':
            out.append("\\\"");
            continue;
        case u'\\':
            out.append("\\\\");
            continue;
        case u'\n':
            out.append("\\n");
            continue;
        case u'\r':
            out.append("\\r");
            continue;
        case u'\t':
            out.append("\\t");
            continue;
        default:
            break;
        }
        if (unit < 0x20 || unit == 0x7F) {
            appendUnitEscape(out, unit);
        } else if (unit < 0x80) {
            out.append(char(unit));
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            appendUtf8(out, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            appendUnitEscape(out, unit);
        } else {
            appendUtf8(out, unit);
        }
    }
    out.append('"');
}

// What both writers write, to the device they are given. One entry per line keeps a diff of two
// tables readable.
WriteResult writeJsonEntries(QIODevice &device, const StringTable &table)
{
    QByteArray buffer;
    buffer.reserve(chunkSize + 1024);
    // An empty table is written as "[]" on one line; otherwise every entry gets its own line.
    buffer.append(table.size() == 0 ? "[" : "[\n");
    bool first = true;
    for (const StringEntry &entry : table.entries()) {
        // The comma goes before every entry but the first, so none trails the last.
        buffer.append(first ? "  {\"key\": " : ",\n  {\"key\": ");
        first = false;
        appendJsonString(buffer, entry.key);
        buffer.append(", \"value\": ");
        appendJsonString(buffer, entry.value);
        buffer.append('}');
        // The buffer is flushed only between entries; a failed write returns writeAll's result at
        // once.
        if (buffer.size() >= chunkSize) {
            if (WriteResult result = writeAll(device, buffer.constData(), buffer.size());
                !result.ok)
                return result;
            buffer.clear();
        }
    }
    buffer.append(table.size() == 0 ? "]\n" : "\n]\n");
    return writeAll(device, buffer.constData(), buffer.size());
}

} // namespace

ReadResult readJsonTable(QIODevice &device, StringTable &table)
{
    JsonTableParser parser(device);
    JsonTableParser::Entries entries;
    if (!parser.parse(entries))
        return ReadResult::failure(parser.reason(), parser.error());
    // The table is cleared only after the whole input parsed, so a refused file never touches it.
    table.clear();
    for (auto &[key, value] : entries) {
        StringEntry *entry = table.insertAfterCursor();
        // Keys and values are moved out of the parsed list, which is not used afterwards.
        entry->key = std::move(key);
        entry->value = std::move(value);
    }
    return ReadResult::success();
}

ReadResult readJsonTable(const QString &path, StringTable &table)
{
    return readFile(path, [&table](QIODevice &device) { return readJsonTable(device, table); });
}

WriteResult writeJsonTable(QIODevice &device, StringTable &table)
{
    // The cursor is moved before the limit check, so it ends on the last entry even when the write
    // is refused.
    leaveCursorOnLastEntry(table);
    if (WriteResult limits = checkTableLimits(table); !limits.ok)
        return limits;
    return writeJsonEntries(device, table);
}

WriteResult writeJsonTableToPath(const QString &path, StringTable &table, ReplacePolicy policy)
{
    leaveCursorOnLastEntry(table);
    // Checked before any file is created, so a table the reader would refuse leaves no trace.
    if (WriteResult limits = checkTableLimits(table); !limits.ok)
        return limits;
    return writeFileAtomically(
        path, [&table](QIODevice &device) { return writeJsonEntries(device, table); }, policy);
}

} // namespace Quillet
