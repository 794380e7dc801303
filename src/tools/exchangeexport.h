#pragma once

#include "table/exchangedocument.h"
#include "translationchecks.h"

#include <QString>
#include <functional>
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
// and the findings of the checks as notes, each in the words `note` gives it (the tool's English,
// the editor's catalogue). Keys only the translation has are not sent. The status is NeedsWork
// for an untranslated, empty or missing translation, Problem for any other finding but spelling
// (a word a dictionary lacks is worth a note, not a mend) and Done otherwise. The languages are
// the caller's.
struct ExportRequest
{
    ExportChoice choice = ExportChoice::All;
    QString sourceLanguage;
    QString targetLanguage;
    CheckSettings settings;
    std::function<QString(const TranslationFinding &)> note;
};
ExchangeDocument exchangeDocumentOf(const StringTable &table, const StringTable &reference,
                                    const CheckedFormats &formats, const ExportRequest &request);

} // namespace Quillet
