#pragma once

#include "formatresult.h"

#include <QStringList>
#include <QStringView>
#include <array>

namespace Quillet {

// The columns the spreadsheet formats (CSV and XLSX) write, in this order, under these names.
inline constexpr std::array<QStringView, 4> exchangeColumnNames{u"key", u"reference",
                                                                u"translation", u"status"};

// Where a sheet's header row puts the columns, found by name whatever their order, in any letter
// case and with white space around; -1 for a column it lacks. A status column, or any other, is
// not needed to read a sheet back.
struct ExchangeColumns
{
    int key = -1;
    int reference = -1;
    int translation = -1;

    // Finds the columns in `header`; fails (NotATable) when the key, reference or translation
    // column is missing, naming it.
    ReadResult find(const QStringList &header);
};

} // namespace Quillet
