/*
 * Matches header cells to the key, reference and translation names in exchangeColumnNames, trimmed
 * and in any letter case, and fails naming the first column not found.
 */
#include "exchangecolumns.h"

namespace Quillet {

ReadResult ExchangeColumns::find(const QStringList &header)
{
    const std::array<int *, 3> wanted{&key, &reference, &translation};
    // Reset first, so a second call does not keep columns from an earlier header.
    for (int *found : wanted)
        *found = -1;
    for (int column = 0; column < header.size(); ++column) {
        const QStringView name = QStringView(header[column]).trimmed();
        for (std::size_t i = 0; i < wanted.size(); ++i)
            if (*wanted[i] < 0 && name.compare(exchangeColumnNames[i], Qt::CaseInsensitive) == 0)
                *wanted[i] = column;
    }
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (*wanted[i] < 0)
            return ReadResult::failure(
                ReadFailure::NotATable,
                QStringLiteral("the first row names no \"%1\" column").arg(exchangeColumnNames[i]));
    return ReadResult::success();
}

} // namespace Quillet
