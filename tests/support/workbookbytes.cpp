#include "workbookbytes.h"

#include <QBuffer>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <zlib.h>

namespace Quillet {

namespace {

const QByteArray mainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

bool addMember(QuaZip &archive, const QString &name, const QByteArray &data)
{
    QuaZipFile member(&archive);
    return member.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) &&
           member.write(data) == data.size() && (member.close(), member.getZipError() == ZIP_OK);
}

} // namespace

QByteArray zipOf(const ZipMembers &members)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip archive(&buffer);
    if (!archive.open(QuaZip::mdCreate))
        qFatal("cannot start a ZIP archive in memory");
    for (const auto &[name, data] : members)
        if (!addMember(archive, name, data))
            qFatal("cannot add %s to a ZIP archive", qPrintable(name));
    archive.close();
    return bytes;
}

QByteArray zipClaimingSize(const QString &name, const QByteArray &inflated, quint64 claimedSize)
{
    // qCompress gives a zlib stream after a four-byte length: the raw deflate data lies between
    // its two-byte header and four-byte checksum.
    const QByteArray zlib = qCompress(inflated, 9);
    const QByteArray deflated = zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4);
    const auto crc = quint32(
        crc32(0, reinterpret_cast<const Bytef *>(inflated.constData()), uInt(inflated.size())));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip archive(&buffer);
    QuaZipFile member(&archive);
    QuaZipNewInfo info(name);
    info.uncompressedSize = ulong(claimedSize);
    if (!archive.open(QuaZip::mdCreate) ||
        !member.open(QIODevice::WriteOnly, info, nullptr, crc, Z_DEFLATED, 9, true) ||
        member.write(deflated) != deflated.size())
        qFatal("cannot write a raw ZIP member");
    member.close();
    archive.close();
    return bytes;
}

ZipMembers workbookMembers(const QByteArray &sheetData, const QByteArray &sharedStrings,
                           const QString &sheetName)
{
    QByteArray relationships =
        "<?xml version=\"1.0\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId7\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/" +
        sheetName.toUtf8() + "\"/>";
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
    return "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
           text.toHtmlEscaped().toUtf8() + "</t></is></c>";
}

QByteArray inlineRow(const QList<std::pair<QByteArray, QString>> &cells)
{
    QByteArray row = "<row>";
    for (const auto &[reference, text] : cells)
        row += inlineCell(reference, text);
    return row + "</row>";
}

} // namespace Quillet
