#pragma once

#include <QString>
#include <QStringView>

namespace Quillet {

// A spreadsheet's cell texts are XML, which cannot hold every character: Excel writes those as
// "_xHHHH_" (the code unit in four hexadecimal digits) and reads every such pattern back as the
// unit, so a text that holds the pattern itself has its underscore written as "_x005F_".

// The text as it goes to the workbook writer: literal patterns, U+0000 (which a C string cannot
// carry) and U+FFFE and U+FFFF (which XML cannot) escaped. The workbook writer escapes the other
// control characters itself, counting the cell's length before it does.
QString escapeXlsxText(QStringView text);

// A cell's text as read from the workbook's XML, every "_xHHHH_" replaced by its unit.
QString unescapeXlsxText(QStringView text);

} // namespace Quillet
