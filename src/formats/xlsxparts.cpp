/*
 * Locates a workbook's first sheet and its shared strings in two reads. findFirstSheetId takes the
 * relationship id of the first <sheet> in xl/workbook.xml. findWorkbookParts then walks
 * xl/_rels/workbook.xml.rels, matching that id for the sheet and the relationship type for the
 * shared strings, and memberOfTarget turns each target into an archive member name. Either step
 * fails with NotATable when its part reads well but yields nothing.
 */
#include "xlsxparts.h"

#include "readbounds.h"
#include "zipxmlmember.h"

namespace Quillet {

namespace {

const QString workbookPart = QStringLiteral("xl/workbook.xml");
const QString relationshipsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
const QString relationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// The relationship id of the first <sheet> the workbook lists.
ReadResult findFirstSheetId(ZipArchive &archive, QString &id)
{
    const ReadResult read =
        readZipXmlMember(archive, workbookPart, xlsxReaderMaxIndexSize, [&](QXmlStreamReader &xml) {
            // The isEmpty test keeps the first non-empty id found, so later sheets are passed
            // over.
            if (id.isEmpty() && xml.isStartElement() && xml.name() == u"sheet")
                id = xml.attributes().value(relationshipsNamespace, QLatin1String("id")).toString();
            return ReadResult::success();
        });
    if (read.ok && id.isEmpty())
        return ReadResult::failure(ReadFailure::NotATable,
                                   workbookPart + QStringLiteral(": the workbook lists no sheet"));
    return read;
}

// A relationship's target as a member name: relative to the workbook's folder, or from the
// archive's root when it starts with "/".
QString memberOfTarget(QStringView target)
{
    // For example, "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both become
    // "xl/worksheets/sheet1.xml".
    if (target.startsWith(u'/'))
        return target.mid(1).toString();
    return QStringLiteral("xl/") + target;
}

} // namespace

ReadResult findWorkbookParts(ZipArchive &archive, WorkbookParts &parts)
{
    QString sheetId;
    if (const ReadResult found = findFirstSheetId(archive, sheetId); !found.ok)
        return found;
    // Reset only once the sheet id is known, so a failure in the first read leaves parts as the
    // caller passed them.
    parts = {};
    const ReadResult read = readZipXmlMember(
        archive, relationshipsPart, xlsxReaderMaxIndexSize, [&](QXmlStreamReader &xml) {
            if (!xml.isStartElement() || xml.name() != u"Relationship")
                return ReadResult::success();
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString member = memberOfTarget(attributes.value(QLatin1String("Target")));
            // The else keeps the sheet's own relationship from being taken as the shared strings.
            // A later matching relationship overwrites an earlier one.
            if (attributes.value(QLatin1String("Id")) == sheetId)
                parts.firstSheet = member;
            else if (attributes.value(QLatin1String("Type")).endsWith(u"/sharedStrings"))
                parts.sharedStrings = member;
            return ReadResult::success();
        });
    if (read.ok && parts.firstSheet.isEmpty())
        return ReadResult::failure(ReadFailure::NotATable,
                                   relationshipsPart +
                                       QStringLiteral(": no part for the first sheet, \"") +
                                       sheetId + QStringLiteral("\""));
    return read;
}

} // namespace Quillet
