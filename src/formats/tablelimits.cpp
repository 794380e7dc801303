/*
 * Measures a table in one pass and checks it against the entry and text-length bounds the readers
 * share, so that writers refuse an oversized table before writing anything.
 */
#include "tablelimits.h"

#include "readbounds.h"
#include "table/stringtable.h"

#include <algorithm>

namespace Quillet {

TableMeasure measureTable(const StringTable &table)
{
    TableMeasure measure;
    measure.entries = table.size();
    for (const StringEntry &entry : table.entries()) {
        // Keys and values share a single maximum: a 10-unit key with a 40,000-unit value gives
        // 40,000.
        measure.longestText = std::max({measure.longestText, entry.key.size(), entry.value.size()});
        measure.textUnits += entry.key.size() + entry.value.size();
    }
    return measure;
}

WriteResult checkTableLimits(const TableMeasure &measure)
{
    // The entry count is checked first, so a table over both bounds reports TooManyEntries.
    if (measure.entries > readerMaxEntries)
        return WriteResult::failure(
            WriteFailure::TooManyEntries,
            QStringLiteral("the table has %1 entries; the format holds at most %2")
                .arg(measure.entries)
                .arg(readerMaxEntries));
    if (measure.longestText > readerMaxTextLength)
        return WriteResult::failure(
            WriteFailure::TextTooLong,
            QStringLiteral("a key or value has %1 characters; the format holds at most %2")
                .arg(measure.longestText)
                .arg(readerMaxTextLength));
    return WriteResult::success();
}

} // namespace Quillet
