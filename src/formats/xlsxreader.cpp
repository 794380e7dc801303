#include "xlsxfile.h"

#include "readbounds.h"
#include "table/exchangedocument.h"
#include "xlsxcelltext.h"
#include "xlsxparts.h"
#include "xlsxsheet.h"

#include <QBuffer>

#include <quazip.h>

namespace Quillet {

namespace {

ReadResult tooLarge()
{
    return ReadResult::failure(ReadFailure::TooLarge,
                               QStringLiteral("the data goes on past %1 bytes, more than the "
                                              "workbook of the largest table")
                                   .arg(xlsxReaderMaxArchiveSize));
}

// A ZIP archive is read from its end, where its directory is, so a stream such as a pipe is first
// read into memory, no further than the bound.
ReadResult readIntoMemory(QIODevice &device, QByteArray &bytes)
{
    constexpr qint64 pieceSize = qint64(1) << 20;
    for (;;) {
        const qsizetype oldSize = bytes.size();
        bytes.resize(oldSize + pieceSize);
        const qint64 got = device.read(bytes.data() + oldSize, pieceSize);
        bytes.resize(oldSize + std::max<qint64>(got, 0));
        if (got <= 0)
            return ReadResult::success();
        if (bytes.size() > xlsxReaderMaxArchiveSize)
            return tooLarge();
    }
}

} // namespace

ReadResult readXlsx(QIODevice &device, ExchangeDocument &document)
{
    QByteArray bytes;
    QBuffer memory(&bytes);
    QIODevice *source = &device;
    if (device.isSequential()) {
        if (const ReadResult read = readIntoMemory(device, bytes); !read.ok)
            return read;
        memory.open(QIODevice::ReadOnly);
        source = &memory;
    } else if (device.size() - device.pos() > xlsxReaderMaxArchiveSize) {
        return tooLarge();
    }
    QuaZip archive(source);
    archive.setAutoClose(false);
    if (!archive.open(QuaZip::mdUnzip))
        return ReadResult::failure(ReadFailure::NotATable,
                                   QStringLiteral("not a ZIP archive, as every workbook is"));
    WorkbookParts parts;
    if (const ReadResult found = findWorkbookParts(archive, parts); !found.ok)
        return found;
    QStringList sharedStrings;
    if (!parts.sharedStrings.isEmpty())
        if (const ReadResult read = readSharedStrings(archive, parts.sharedStrings, sharedStrings);
            !read.ok)
            return read;
    ExchangeDocument read;
    if (const ReadResult sheet =
            readSheetUnits(archive, parts.firstSheet, sharedStrings, read.units);
        !sheet.ok)
        return sheet;
    document = std::move(read);
    return ReadResult::success();
}

} // namespace Quillet
