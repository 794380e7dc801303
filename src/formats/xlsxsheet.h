#pragma once

#include "formatresult.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Quillet {

class ZipArchive;
struct ExchangeUnit;

// Reads the units of a sheet part: its first row that is not empty names the columns as
// ExchangeColumns finds them, and every later row that is not empty is a unit. Cells are placed by
// their reference ("C7"), so the empty cells a sheet leaves out cost nothing. A cell's text is its
// string, shared or inline, its formula after "=" where it has one, or else its value as written
// (a number's digits). More rows than a table holds end the read with TooManyEntries, a longer
// text than a cell holds with TextTooLong.
ReadResult readSheetUnits(ZipArchive &archive, const QString &part,
                          const QStringList &sharedStrings, QList<ExchangeUnit> &units);

} // namespace Quillet
