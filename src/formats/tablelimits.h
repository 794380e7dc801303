#pragma once

#include "formatresult.h"

#include <QtGlobal>

namespace Quillet {

class StringTable;

// The bounds every writer keeps to: a table no reader of the tool's formats would take back (more
// entries, or a longer key or value, than the binary format can carry, where the text and JSON
// readers stop too; see readbounds.h) is refused before anything is written, so no format is left
// holding a file its own reader refuses. Within these bounds a text or JSON file also stays within
// its reader's other bounds (line length, number of lines, size).

// What a table comes to, measured in one walk.
struct TableMeasure
{
    qsizetype entries = 0;
    qsizetype longestText = 0; // code units of the longest key or value
    qint64 textUnits = 0;      // code units of all keys and values together
};

TableMeasure measureTable(const StringTable &table);

// Success, or the failure (TooManyEntries, TextTooLong) that every writer gives for a table
// beyond the bounds.
WriteResult checkTableLimits(const TableMeasure &measure);
inline WriteResult checkTableLimits(const StringTable &table)
{
    return checkTableLimits(measureTable(table));
}

} // namespace Quillet
