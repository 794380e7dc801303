#pragma once

#include "formatresult.h"

#include <QString>

namespace Quillet {

class ZipArchive;

// Where a workbook keeps what the reader needs: its first sheet, and the shared strings that the
// sheet's cells may point into (empty when the workbook has none, as tools that write every text
// into its cell make them).
struct WorkbookParts
{
    QString firstSheet;
    QString sharedStrings;
};

// Finds the parts through the workbook's list of sheets (xl/workbook.xml) and its relationships
// (xl/_rels/workbook.xml.rels), as a spreadsheet program does: the first sheet is the first one
// the workbook lists, whatever its part is called.
ReadResult findWorkbookParts(ZipArchive &archive, WorkbookParts &parts);

} // namespace Quillet
