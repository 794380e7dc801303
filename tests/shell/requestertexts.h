#pragma once

#include "shell/dialogtexts.h"

#include <QString>

namespace Quillet {

// The dialogs' texts in English, for tests that drive a requester or a question box directly,
// without a catalogue.
inline const DialogTexts englishDialogTexts{
    QStringLiteral("OK"),       QStringLiteral("&Yes"),        QStringLiteral("&No"),
    QStringLiteral("Cancel"),   QStringLiteral("&Open"),       QStringLiteral("&Save"),
    QStringLiteral("Look in:"), QStringLiteral("File &name:"), QStringLiteral("Files of type:"),
    QStringLiteral("Close")};

} // namespace Quillet
