#include "exchangeexport.h"

#include "table/stringtable.h"

namespace Quillet {

// Placeholder until the export lands.
std::optional<ExportChoice> exportChoiceNamed(QStringView)
{
    return std::nullopt;
}

ExchangeDocument exchangeDocumentOf(const StringTable &, const StringTable &, ExportChoice,
                                    const CheckedFormats &, const CheckSettings &,
                                    const QString &sourceLanguage, const QString &targetLanguage)
{
    return {sourceLanguage, targetLanguage, {}};
}

} // namespace Quillet
