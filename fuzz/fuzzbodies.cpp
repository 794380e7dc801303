/*
 * Checks the binary, text, JSON, XLIFF and PO readers against one fuzz input each. Every body
 * fills a non-empty table or document, reads the bytes into it, and aborts through require when a
 * rule breaks. A refused input must give an allowed reason and leave the target as it was. An
 * accepted input is written out and read again, and the second read must give the same key and
 * value pairs or unit texts. The XLIFF and PO bodies share fuzzExchangeReader, which differs only
 * in what PO is expected to drop.
 */
#include "fuzzbodies.h"

#include "formats/binaryformat.h"
#include "formats/exchangeformat.h"
#include "formats/jsonformat.h"
#include "formats/readbounds.h"
#include "formats/textformat.h"
#include "table/exchangedocument.h"
#include "table/stringtable.h"

#include <QBuffer>
#include <QList>
#include <QSet>

#include <array>

#include <cstdlib>

namespace Quillet {

namespace {

void require(bool condition)
{
    // abort, rather than a return value, is what makes the fuzzer record the input as a crash.
    if (!condition)
        std::abort();
}

using Pairs = QList<std::pair<QString, QString>>;

Pairs pairsOf(const StringTable &table)
{
    Pairs pairs;
    for (const StringEntry &entry : table.entries())
        pairs.append({entry.key, entry.value});
    // This cross-checks that iterating the entries visits exactly as many as size reports.
    require(pairs.size() == table.size());
    return pairs;
}

// Three entries with the cursor on the second.
void fillThree(StringTable &table)
{
    for (const char16_t *key : {u"one", u"two", u"three"})
        table.insertAfterCursor()->key = QString::fromUtf16(key);
    table.rewind();
    table.next();
    table.next();
}

QBuffer *openForReading(QBuffer &buffer, const QByteArray &bytes)
{
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The pointer is returned so the call fits inside a reader call; the caller's buffer must
    // outlive the read.
    return &buffer;
}

// Reads in the given mode; the only input the binary reader refuses is a negative entry count.
bool readFrom(const QByteArray &bytes, StringTable &table, bool append)
{
    QBuffer buffer;
    const ReadResult read = readBinaryTable(*openForReading(buffer, bytes), table, append);
    // Any other refusal reason aborts.
    require(read.ok || read.reason == ReadFailure::NegativeCount);
    return read.ok;
}

using UnitTexts = QList<std::array<QString, 3>>;

UnitTexts unitTexts(const ExchangeDocument &document)
{
    UnitTexts texts;
    // Only the key, source and translation are compared; the status and the last field of each
    // unit are left out.
    for (const ExchangeUnit &unit : document.units)
        texts.append({unit.key, unit.source, unit.translation});
    return texts;
}

bool hasRepeatedKey(const ExchangeDocument &document)
{
    QSet<QString> keys;
    for (const ExchangeUnit &unit : document.units)
        keys.insert(unit.key);
    // For example, keys a, b, a give a set of 2 against 3 units.
    return keys.size() != document.units.size();
}

// What a PO file carries of `document`: a translation with line breaks at the ends that differ
// from its source's goes out fuzzy and so comes back empty.
UnitTexts poCarried(const ExchangeDocument &document)
{
    UnitTexts texts = unitTexts(document);
    // For example, source "a\n" and translation "b" differ at the end, so the translation is
    // expected back empty.
    for (auto &[key, source, translation] : texts)
        if (source.startsWith(u'\n') != translation.startsWith(u'\n') ||
            source.endsWith(u'\n') != translation.endsWith(u'\n'))
            translation.clear();
    return texts;
}

void fuzzExchangeReader(ExchangeFormat format, const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // A one-unit starting document lets a refused read that cleared or altered the units be
    // caught.
    const ExchangeDocument before{QStringLiteral("en"),
                                  QStringLiteral("de"),
                                  {{QStringLiteral("k"),
                                    QStringLiteral("s"),
                                    QStringLiteral("t"),
                                    ExchangeStatus::Done,
                                    {}}}};
    ExchangeDocument document = before;
    QBuffer input;
    if (const ReadResult read = readExchange(format, *openForReading(input, bytes), document);
        !read.ok) {
        require(!read.error.isEmpty());
        require(read.reason == ReadFailure::NotATable || read.reason == ReadFailure::TextTooLong ||
                read.reason == ReadFailure::TooManyEntries || read.reason == ReadFailure::TooLarge);
        require(unitTexts(document) == unitTexts(before));
        require(document.targetLanguage == before.targetLanguage);
        return;
    }
    // An accepted read must stay within the same bounds the table readers keep.
    require(document.units.size() <= readerMaxEntries);
    for (const auto &texts : unitTexts(document))
        for (const QString &text : texts)
            require(text.size() <= readerMaxTextLength);
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    // A key that comes twice is read, for the import to report; no writer repeats one.
    if (const WriteResult write = writeExchange(format, written, document); !write.ok) {
        require(write.reason == WriteFailure::WouldLose && hasRepeatedKey(document));
        return;
    }
    ExchangeDocument again;
    QBuffer output;
    // Whatever the writer produced must be readable again in the same format.
    require(readExchange(format, *openForReading(output, written.data()), again).ok);
    require(unitTexts(again) ==
            (format == ExchangeFormat::Po ? poCarried(document) : unitTexts(document)));
    require(again.sourceLanguage == document.sourceLanguage);
    require(again.targetLanguage == document.targetLanguage);
}

} // namespace

void fuzzBinaryReader(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // Replace mode: a refused read must leave the three original entries.
    StringTable replaced;
    fillThree(replaced);
    const Pairs before = pairsOf(replaced);
    replaced.rewind();
    replaced.next();
    if (!readFrom(bytes, replaced, false))
        require(pairsOf(replaced) == before);

    StringTable appended;
    fillThree(appended);
    StringEntry *const second = appended.currentEntry();
    // Append mode: on success the first, second and last entries keep their places. What was read
    // therefore lands between the second and the third, after the cursor. On failure the cursor
    // must still point at the same entry object.
    if (readFrom(bytes, appended, true)) {
        const Pairs after = pairsOf(appended);
        require(after.size() >= 3 && after.first() == before.first());
        require(after.last() == before.last() && after.at(1) == before.at(1));
    } else {
        require(appended.currentEntry() == second && pairsOf(appended) == before);
    }

    // Whatever was read is within the format's limits, holds nothing the format cannot carry, and
    // must come back unchanged.
    for (const StringEntry &entry : replaced.entries())
        require(binaryFileFormat.carries(entry));
    // If the read was refused, the round trip below runs on the three original entries instead.
    const Pairs read = pairsOf(replaced);
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    require(writeBinaryTable(written, replaced).ok);
    StringTable again;
    require(readFrom(written.data(), again, false));
    require(pairsOf(again) == read);
}

void fuzzTextImport(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    StringTable table;
    fillThree(table);
    const Pairs before = pairsOf(table);
    QBuffer input;
    const ReadResult imported = importText(*openForReading(input, bytes), table);
    // Only input that starts with the UTF-16LE byte-order mark is read; anything else, an empty
    // input included, is refused and leaves the table as it was.
    const bool marked =
        bytes.startsWith("\xFF\xFE") && !bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4));
    // A marked input fails only at a table's bounds: a key or value too long, too many entries.
    if (!imported.ok) {
        require(pairsOf(table) == before && !imported.error.isEmpty());
        require(marked ? imported.reason == ReadFailure::TextTooLong ||
                             imported.reason == ReadFailure::TooManyEntries ||
                             imported.reason == ReadFailure::TooLarge
                       : imported.reason == ReadFailure::NotUtf16Le);
        return;
    }
    require(marked);
    // A successful import leaves the cursor on the last entry.
    require(table.currentEntry() == table.lastEntry());
    const Pairs read = pairsOf(table);
    // What an import yields holds nothing the format cannot carry, so it always comes back
    // unchanged through an export.
    for (const StringEntry &entry : table.entries())
        require(textFileFormat.carries(entry));
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    require(exportText(written, table).ok);
    StringTable again;
    QBuffer output;
    require(importText(*openForReading(output, written.data()), again).ok);
    require(pairsOf(again) == read);
}

void fuzzJsonReader(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    StringTable table;
    fillThree(table);
    const Pairs before = pairsOf(table);
    QBuffer input;
    if (const ReadResult read = readJsonTable(*openForReading(input, bytes), table); !read.ok) {
        require(!read.error.isEmpty());
        // Unlike the other readers, TooLarge is not an accepted reason here.
        require(read.reason == ReadFailure::NotATable || read.reason == ReadFailure::TextTooLong ||
                read.reason == ReadFailure::TooManyEntries);
        require(pairsOf(table) == before);
        return;
    }
    const Pairs read = pairsOf(table);
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    require(writeJsonTable(written, table).ok);
    StringTable again;
    QBuffer output;
    require(readJsonTable(*openForReading(output, written.data()), again).ok);
    require(pairsOf(again) == read);
}

void fuzzXliffReader(const std::uint8_t *data, std::size_t size)
{
    // The XLIFF and PO bodies differ only in the format passed; PO's losses are handled through
    // poCarried.
    fuzzExchangeReader(ExchangeFormat::Xliff, data, size);
}

void fuzzPoReader(const std::uint8_t *data, std::size_t size)
{
    fuzzExchangeReader(ExchangeFormat::Po, data, size);
}

} // namespace Quillet
