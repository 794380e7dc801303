#pragma once

#include <QString>

#include <array>

namespace Quillet {

// The columns of the exchange files that are tables (CSV and XLSX), in the order the writers put
// them, with the names of their header row. The names stay in English whatever the user's
// language, so that a file goes from one translator to the next and still reads back.
enum class SpreadsheetColumn { Key, Reference, Translation, Status };

inline constexpr int spreadsheetColumnCount = 4;

inline const std::array<QString, spreadsheetColumnCount> &spreadsheetColumnNames()
{
    static const std::array<QString, spreadsheetColumnCount> names{
        QStringLiteral("key"), QStringLiteral("reference"), QStringLiteral("translation"),
        QStringLiteral("status")};
    return names;
}

inline QString spreadsheetColumnName(SpreadsheetColumn column)
{
    return spreadsheetColumnNames()[std::size_t(column)];
}

} // namespace Quillet
