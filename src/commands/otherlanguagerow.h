#pragma once

#include "entrymark.h"

#include <QString>

#include <optional>

namespace Quillet {

// What one table of the reference's set in another language says of the selected entry's key:
// the language's name, the table's file name, and its value of the key with the workbench's mark
// of that value against the reference; or why it says nothing (it lacks the key, or it could not
// be read).
struct OtherLanguageRow
{
    QString language;
    QString fileName;
    QString value;
    // None while no entry is selected and for a table that could not be read.
    std::optional<EntryMark> mark;

    bool operator==(const OtherLanguageRow &) const = default;
};

} // namespace Quillet
