#include "binaryformat.h"

#include "atomicfilewriter.h"
#include "binaryfileloader.h"
#include "filereader.h"
#include "littleendianwriter.h"
#include "sharedtextbuffer.h"
#include "table/stringtable.h"
#include "tablelimits.h"
#include "writercursor.h"

#include <algorithm>

namespace Quillet {

namespace {

// Checks the bounds and measures the file the table makes: the header, the closing word, and a
// length word and the code units of each text.
WriteResult checkLimits(const StringTable &table, qint64 &fileSize)
{
    const TableMeasure measure = measureTable(table);
    fileSize = 10 + 4 * qint64(measure.entries) + 2 * measure.textUnits;
    return checkTableLimits(measure);
}

// Writes a key or value as its length word followed by its code units.
bool writeText(LittleEndianWriter &writer, const QString &text)
{
    return writer.word(int(text.size())) && writer.units(text);
}

// Writes a table already known to be within the format's limits, `fileSize` bytes in all.
WriteResult writeCheckedTable(QIODevice &device, const StringTable &table, qint64 fileSize,
                              LossWatch *watch = nullptr)
{
    LittleEndianWriter writer(device, fileSize);
    bool ok = writer.word(2) && writer.word(2048) && writer.word(table.size()) && writer.word(0);
    for (const StringEntry &entry : table.entries()) {
        if (!ok)
            break;
        ok = writeText(writer, entry.key) && writeText(writer, entry.value);
        // Checked once written, while its texts are still in the cache (a sorted table is walked
        // all over memory); a refused write keeps none of what it wrote.
        if (watch && !watch->admits(binaryFileFormat, entry))
            return lossRefused();
    }
    if (ok && writer.word(0))
        writer.flush();
    return writer.result();
}

// Notes a string that ended at `end` if it was cut short, had a negative length or held U+0000.
void noteString(BinaryReadReport &report, const BinaryReadReport::StringPlace &place, qint64 end)
{
    const qint64 textBytes = end - place.offset - 2;
    if (textBytes < 2 * qint64(std::max(place.lengthWord, 0)))
        report.endedEarly = true;
    if (place.lengthWord < 0)
        report.negativeLengths.append(place);
    else if (place.keptUnits < (textBytes + 1) / 2) // an odd last byte is a unit of its own
        report.textsCutAtZero.append(place);
}

} // namespace

ReadResult readBinaryTable(QIODevice &device, StringTable &table, bool append,
                           BinaryReadReport *report)
{
    // The whole file is held once and every key and value shares it (see SharedTextBuffer): one
    // allocation for all the texts instead of one each.
    SharedTextBuffer buffer;
    qint64 deviceBytes = 0;
    if (ReadResult loaded = loadBinaryFile(device, buffer, report != nullptr, deviceBytes);
        !loaded.ok)
        return loaded;
    const qint64 size = buffer.size();
    const auto wordEnd = [size](qint64 offset) {
        return std::min(offset + 2, size);
    };

    // The header words are read before the table is touched: a damaged count must not cost the
    // user the table they are working on.
    int header[4] = {0, 0, 0, 0};
    int headerWords = 0;
    for (; headerWords < 4 && 2 * headerWords < size; ++headerWords)
        header[headerWords] = buffer.word(2 * headerWords);
    qint64 offset = wordEnd(6);
    if (report) {
        report->headerWords = QList<int>(header, header + headerWords);
        report->endedEarly = offset < 8;
        report->size = offset;
    }
    if (headerWords >= 3 && header[2] < 0)
        return ReadResult::failure(
            ReadFailure::NegativeCount,
            QStringLiteral("the entry count %1 is negative; nothing was read").arg(header[2]));

    if (!append)
        table.clear();
    if (headerWords < 4)
        return ReadResult::success();

    const int expectedStrings = 2 * header[2];
    StringEntry *entry = nullptr;
    int position = 0;
    for (; position < expectedStrings && offset < size; ++position) {
        const qint64 start = offset;
        const int length = buffer.word(offset);
        offset = wordEnd(offset);
        if (position % 2 == 0)
            entry = table.insertAfterCursor();
        QString &text = position % 2 == 0 ? entry->key : entry->value;
        if (length > 0) {
            text = buffer.text(offset, length);
            offset = std::min(offset + 2 * qint64(length), size);
        }
        if (report)
            noteString(*report, {position / 2, position % 2 == 1, start, length, int(text.size())},
                       offset);
    }
    if (report) {
        report->endedEarly = report->endedEarly || position < expectedStrings;
        if (!report->endedEarly && offset < deviceBytes) {
            report->closingWord = buffer.word(offset);
            report->bytesAfterEntries = deviceBytes - offset;
        }
        report->size = report->endedEarly ? offset : deviceBytes;
    }
    return ReadResult::success();
}

ReadResult readBinaryTable(const QString &path, StringTable &table, bool append,
                           BinaryReadReport *report)
{
    return readFile(
        path, [&](QIODevice &device) { return readBinaryTable(device, table, append, report); });
}

WriteResult writeBinaryTable(QIODevice &device, StringTable &table)
{
    leaveCursorOnLastEntry(table);
    qint64 fileSize = 0;
    if (WriteResult limits = checkLimits(table, fileSize); !limits.ok)
        return limits;
    return writeCheckedTable(device, table, fileSize);
}

WriteResult writeBinaryTableToPath(const QString &path, StringTable &table, LossWatch *watch,
                                   ReplacePolicy policy)
{
    leaveCursorOnLastEntry(table);
    // Checked before any file is created, so a table the format cannot hold leaves no trace.
    qint64 fileSize = 0;
    if (WriteResult limits = checkLimits(table, fileSize); !limits.ok)
        return limits;
    return writeFileAtomically(
        path, [&](QIODevice &device) { return writeCheckedTable(device, table, fileSize, watch); },
        policy);
}

WriteResult writeBinaryTableWithEnding(const QString &basePath, StringTable &table,
                                       ReplacePolicy policy)
{
    return writeBinaryTableToPath(binaryFileFormat.fileName(basePath), table, nullptr, policy);
}

} // namespace Quillet
