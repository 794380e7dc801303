#pragma once

#include "table/exchangedocument.h"
#include "translationchecks.h"

#include <QString>
#include <optional>

namespace Quillet {

class StringTable;

// Which entries go out to a translator: those that need work, those that need work or have a
// problem, or all of them.
enum class ExportChoice { NeedsWork, Problems, All };

// The choice named "needs-work", "problems" or "all"; none for any other name.
std::optional<ExportChoice> exportChoiceNamed(QStringView name);

// The document that goes out for `table`, the translation of `reference`: one unit per key of the
// reference, in the reference's order (the first entry of a repeated key), with the reference's
// value as the source, the translation's value (empty where the table lacks the key), its status
// and the findings of the checks as notes, as the tool's report words them. Keys only the
// translation has are not sent. The languages are the caller's.
ExchangeDocument exchangeDocumentOf(const StringTable &table, const StringTable &reference,
                                    ExportChoice choice, const CheckedFormats &formats,
                                    const CheckSettings &settings, const QString &sourceLanguage,
                                    const QString &targetLanguage);

} // namespace Quillet
