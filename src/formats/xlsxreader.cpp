/*
 * Reads a workbook into an ExchangeDocument. The device is read whole into memory within
 * xlsxReaderMaxArchiveSize and opened as a ZIP archive. Its parts are then located, the shared
 * strings read, and the first sheet's rows turned into units. The first step to fail returns its
 * ReadResult and ends the read.
 */
#include "xlsxfile.h"

#include "readbounds.h"
#include "table/exchangedocument.h"
#include "xlsxcelltext.h"
#include "xlsxparts.h"
#include "xlsxsheet.h"
#include "ziparchive.h"

namespace Quillet {

namespace {

ReadResult tooLarge()
{
    return ReadResult::failure(ReadFailure::TooLarge,
                               QStringLiteral("the data goes on past %1 bytes, more than the "
                                              "workbook of the largest table")
                                   .arg(xlsxReaderMaxArchiveSize));
}

// A ZIP archive is read from its end, where its directory is, and minizip reads it here from
// memory, so the device, a pipe as well as a file, is read whole first, no further than the bound.
ReadResult readIntoMemory(QIODevice &device, QByteArray &bytes)
{
    constexpr qint64 pieceSize = qint64(1) << 20;
    for (;;) {
        const qsizetype oldSize = bytes.size();
        bytes.resize(oldSize + pieceSize);
        const qint64 got = device.read(bytes.data() + oldSize, pieceSize);
        // A result of -1 counts as no bytes, so the buffer keeps only what was read.
        bytes.resize(oldSize + std::max<qint64>(got, 0));
        if (got <= 0)
            return ReadResult::success();
        // Checked after each 1 MiB piece, so the buffer can pass the bound by up to one piece
        // before the fault.
        if (bytes.size() > xlsxReaderMaxArchiveSize)
            return tooLarge();
    }
}

} // namespace

ReadResult readXlsx(QIODevice &device, ExchangeDocument &document)
{
    // A file's remaining size is known in advance, so an oversized one fails before any byte is
    // copied; a pipe is bounded only while it is being read.
    if (!device.isSequential() && device.size() - device.pos() > xlsxReaderMaxArchiveSize)
        return tooLarge();
    QByteArray bytes;
    if (const ReadResult read = readIntoMemory(device, bytes); !read.ok)
        return read;
    ZipArchive archive(bytes);
    if (!archive.isOpen())
        return ReadResult::failure(ReadFailure::NotATable,
                                   QStringLiteral("not a ZIP archive, as every workbook is"));
    WorkbookParts parts;
    if (const ReadResult found = findWorkbookParts(archive, parts); !found.ok)
        return found;
    QStringList sharedStrings;
    // Read before the sheet because its "s" cells index into them. Without a shared strings part,
    // any such cell fails as pointing to no shared string.
    if (!parts.sharedStrings.isEmpty())
        if (const ReadResult read = readSharedStrings(archive, parts.sharedStrings, sharedStrings);
            !read.ok)
            return read;
    ExchangeDocument read;
    if (const ReadResult sheet =
            readSheetUnits(archive, parts.firstSheet, sharedStrings, read.units);
        !sheet.ok)
        return sheet;
    // The caller's document changes only on success.
    document = std::move(read);
    return ReadResult::success();
}

} // namespace Quillet
