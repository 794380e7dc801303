/*
 * Builds XLSX workbooks and other ZIP archives entirely in memory for reader tests, and reads
 * their members back. minizip is given file callbacks that act on an ArchiveInMemory instead of a
 * file. ZipWriter owns that buffer and the minizip handle: construct it, add members in order,
 * then call finish once to write the central directory and take the bytes. The workbook helpers
 * only assemble member names and XML texts, which zipOf or encryptedZipOf then pack. Any minizip
 * failure while writing aborts the test run through qFatal.
 */
#include "workbookbytes.h"

#include "formats/ziparchive.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace Quillet {

namespace {

// The SpreadsheetML namespace, used by the workbook, sheet and shared strings parts alike.
const QByteArray mainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// Where minizip's writing callbacks stand in the archive they make in memory; minizip seeks back
// to finish each member's header, so a write may land inside the bytes as well as at their end.
struct ArchiveInMemory
{
    QByteArray bytes;
    qint64 position = 0;
};

ArchiveInMemory &memoryOf(voidpf stream)
{
    // The stream minizip hands to each callback is the pointer openMemory returned, which is the
    // ZipWriter's ArchiveInMemory.
    return *static_cast<ArchiveInMemory *>(stream);
}

voidpf openMemory(voidpf, const void *memory, int)
{
    // minizip passes here the "file name" given to zipOpen2_64; ZipWriter gives the address of its
    // buffer, and that address becomes the stream.
    return const_cast<void *>(memory);
}

uLong readMemory(voidpf, voidpf stream, void *buffer, uLong size)
{
    ArchiveInMemory &memory = memoryOf(stream);
    // Reading at or past the end copies nothing: with 10 bytes, position 8 and size 4 the count is
    // 2, and at position 12 it is 0.
    const qint64 count = std::clamp<qint64>(memory.bytes.size() - memory.position, 0, qint64(size));
    std::memcpy(buffer, memory.bytes.constData() + memory.position, size_t(count));
    memory.position += count;
    return uLong(count);
}

uLong writeMemory(voidpf, voidpf stream, const void *buffer, uLong size)
{
    ArchiveInMemory &memory = memoryOf(stream);
    const qint64 end = memory.position + qint64(size);
    // A write past the end grows the buffer; a write inside it, after minizip seeks back to patch
    // a header, overwrites in place.
    if (end > memory.bytes.size())
        memory.bytes.resize(end);
    std::memcpy(memory.bytes.data() + memory.position, buffer, size);
    memory.position = end;
    return size;
}

ZPOS64_T tellMemory(voidpf, voidpf stream)
{
    return ZPOS64_T(memoryOf(stream).position);
}

long seekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    ArchiveInMemory &memory = memoryOf(stream);
    const qint64 base = origin == ZLIB_FILEFUNC_SEEK_CUR   ? memory.position
                        : origin == ZLIB_FILEFUNC_SEEK_END ? memory.bytes.size()
                                                           : 0;
    // No bound is checked, so a seek beyond the end is accepted and the next write grows the
    // buffer to reach it.
    memory.position = base + qint64(offset);
    return 0;
}

int closeMemory(voidpf, voidpf)
{
    // The buffer belongs to the ZipWriter, so closing releases nothing.
    return 0;
}

int noError(voidpf, voidpf)
{
    return 0;
}

// A ZIP archive written into memory member by member; `finish` gives its bytes.
class ZipWriter
{
public:
    ZipWriter()
    {
        // The callbacks go in minizip's order: open, read, write, tell, seek, close, error, then
        // the opaque pointer, which none of them use.
        zlib_filefunc64_def functions{openMemory, readMemory,  writeMemory, tellMemory,
                                      seekMemory, closeMemory, noError,     nullptr};
        // APPEND_STATUS_CREATE starts an empty archive; the address of `memory` is what openMemory
        // turns into the stream.
        archive = zipOpen2_64(&memory, APPEND_STATUS_CREATE, nullptr, &functions);
        if (!archive)
            qFatal("cannot start a ZIP archive in memory");
    }

    // The member, deflated, and encrypted with `password` when one is given.
    void add(const QString &name, const QByteArray &data, const char *password = nullptr)
    {
        const zip_fileinfo info{};
        // The CRC of the plain data is needed before writing, because minizip's traditional
        // encryption puts it into each encrypted member's header; without a password it is not
        // used.
        const auto crc =
            quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
        // -MAX_WBITS asks for raw deflate without a zlib header, which is how ZIP members store
        // their data.
        if (zipOpenNewFileInZip3_64(archive, name.toUtf8().constData(), &info, nullptr, 0, nullptr,
                                    0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                                    DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, password, crc,
                                    0) != ZIP_OK ||
            zipWriteInFileInZip(archive, data.constData(), unsigned(data.size())) != ZIP_OK ||
            zipCloseFileInZip(archive) != ZIP_OK)
            qFatal("cannot add %s to a ZIP archive", qPrintable(name));
    }

    // A member of data already deflated, whose headers say what the caller wants them to.
    void addRaw(const QString &name, const QByteArray &deflated, quint64 size, quint32 crc)
    {
        const zip_fileinfo info{};
        // raw set to 1 makes minizip store the bytes exactly as given, without compressing them
        // again, and zip64 is off; zipCloseFileInZipRaw64 then writes `size` and `crc` into the
        // headers instead of measuring the data.
        if (zipOpenNewFileInZip2_64(archive, name.toUtf8().constData(), &info, nullptr, 0, nullptr,
                                    0, nullptr, Z_DEFLATED, 9, 1, 0) != ZIP_OK ||
            zipWriteInFileInZip(archive, deflated.constData(), unsigned(deflated.size())) !=
                ZIP_OK ||
            zipCloseFileInZipRaw64(archive, size, crc) != ZIP_OK)
            qFatal("cannot add a raw %s to a ZIP archive", qPrintable(name));
    }

    QByteArray finish()
    {
        // zipClose writes the central directory; only after that do the bytes form a whole
        // archive.
        if (zipClose(archive, nullptr) != ZIP_OK)
            qFatal("cannot close a ZIP archive in memory");
        return memory.bytes;
    }

private:
    ArchiveInMemory memory;
    zipFile archive;
};

} // namespace

QByteArray zipOf(const ZipMembers &members)
{
    ZipWriter writer;
    for (const auto &[name, data] : members)
        writer.add(name, data);
    return writer.finish();
}

QByteArray encryptedZipOf(const ZipMembers &members)
{
    ZipWriter writer;
    for (const auto &[name, data] : members)
        writer.add(name, data, "secret");
    return writer.finish();
}

QByteArray zipClaimingSize(const QString &name, const QByteArray &inflated, quint64 claimedSize)
{
    // qCompress gives a zlib stream after a four-byte length: the raw deflate data lies between
    // its two-byte header and four-byte checksum.
    const QByteArray zlib = qCompress(inflated, 9);
    // Takes from byte 6 up to 4 bytes before the end: if qCompress gives 34 bytes, that is the 24
    // bytes of deflate data.
    const QByteArray deflated = zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4);
    // The CRC is that of the true data, so only the size in the headers is false.
    const auto crc = quint32(
        crc32(0, reinterpret_cast<const Bytef *>(inflated.constData()), uInt(inflated.size())));
    ZipWriter writer;
    writer.addRaw(name, deflated, claimedSize, crc);
    return writer.finish();
}

QByteArray zipMember(const QByteArray &archive, const QString &name)
{
    ZipArchive zip(archive);
    // Name lookup is case-sensitive (the final 1); a missing member, or one that cannot be opened,
    // gives an empty result.
    if (!zip.isOpen() || unzLocateFile(zip.handle(), name.toUtf8().constData(), 1) != UNZ_OK ||
        unzOpenCurrentFile(zip.handle()) != UNZ_OK)
        return {};
    QByteArray data;
    // Reads in 64 KiB pieces; unzReadCurrentFile returns 0 at the end and a negative code on an
    // error, and either one ends the loop.
    QByteArray piece(1 << 16, Qt::Uninitialized);
    int got = 0;
    while ((got = unzReadCurrentFile(zip.handle(), piece.data(), unsigned(piece.size()))) > 0)
        data += piece.first(got);
    // The data count as whole only when reading ended at the end rather than on an error and
    // closing succeeds, where minizip reports a CRC that does not match; so an empty result means
    // a missing, damaged or empty member alike.
    const bool whole = unzCloseCurrentFile(zip.handle()) == UNZ_OK && got == 0;
    return whole ? data : QByteArray();
}

ZipMembers workbookMembers(const QByteArray &sheetData, const QByteArray &sharedStrings,
                           const QString &sheetName)
{
    // rId7 ties the workbook's one sheet, always named Texts whatever `sheetName` is, to the part
    // xl/worksheets/`sheetName`.
    QByteArray relationships =
        "<?xml version=\"1.0\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId7\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/" +
        sheetName.toUtf8() + "\"/>";
    // Shared strings are left out only when `sharedStrings` is null, not merely empty: the default
    // {} is null, while an empty but non-null array still gives a shared strings part with no
    // items.
    if (!sharedStrings.isNull())
        relationships += "<Relationship Id=\"rId8\" Type=\"http://schemas.openxmlformats.org/"
                         "officeDocument/2006/relationships/sharedStrings\" "
                         "Target=\"sharedStrings.xml\"/>";
    relationships += "</Relationships>";
    ZipMembers members{
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\"?><workbook xmlns=\"" + mainNamespace +
             "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
             "<sheets><sheet name=\"Texts\" sheetId=\"1\" r:id=\"rId7\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), relationships},
        {QStringLiteral("xl/worksheets/") + sheetName,
         "<?xml version=\"1.0\"?><worksheet xmlns=\"" + mainNamespace + "\"><sheetData>" +
             sheetData + "</sheetData></worksheet>"},
    };
    if (!sharedStrings.isNull())
        members.append({QStringLiteral("xl/sharedStrings.xml"),
                        "<?xml version=\"1.0\"?><sst xmlns=\"" + mainNamespace + "\">" +
                            sharedStrings + "</sst>"});
    return members;
}

QByteArray inlineCell(const QByteArray &reference, const QString &text)
{
    // toHtmlEscaped turns &, <, > and " into entities, so any text gives well-formed XML;
    // xml:space="preserve" keeps its leading and trailing spaces.
    return "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
           text.toHtmlEscaped().toUtf8() + "</t></is></c>";
}

QByteArray inlineRow(const QList<std::pair<QByteArray, QString>> &cells)
{
    // Rows carry no r attribute; only the cells say where they are.
    QByteArray row = "<row>";
    for (const auto &[reference, text] : cells)
        row += inlineCell(reference, text);
    return row + "</row>";
}

} // namespace Quillet
