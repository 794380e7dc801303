#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace Quillet {

// Workbooks built member by member, as other spreadsheet programs write them, for the XLSX reader's
// tests.

using ZipMembers = QList<std::pair<QString, QByteArray>>;

// A ZIP archive of `members`, deflated, in order.
QByteArray zipOf(const ZipMembers &members);

// The same, every member encrypted with a password.
QByteArray encryptedZipOf(const ZipMembers &members);

// A ZIP archive of the one member `name`, whose data inflate to `inflated` while its headers
// claim `claimedSize` bytes: a zip bomb's way to slip past a check of the headers.
QByteArray zipClaimingSize(const QString &name, const QByteArray &inflated, quint64 claimedSize);

// The inflated member `name` of the ZIP archive in `archive`; nothing when it is missing or
// damaged.
QByteArray zipMember(const QByteArray &archive, const QString &name);

// The members of a workbook whose first sheet is the part xl/worksheets/`sheetName` with the cells
// `sheetData` (the XML inside <sheetData>), and with `sharedStrings` (the <si> items) when given.
ZipMembers workbookMembers(const QByteArray &sheetData, const QByteArray &sharedStrings = {},
                           const QString &sheetName = QStringLiteral("sheet1.xml"));

// An inline string cell at `reference` holding `text` (escaped for XML here).
QByteArray inlineCell(const QByteArray &reference, const QString &text);

// A sheet row of inline string cells of the given references and texts.
QByteArray inlineRow(const QList<std::pair<QByteArray, QString>> &cells);

} // namespace Quillet
