/*
 * Links the exchange formats to file names and passes reading and writing on to the reader or
 * writer of each. exchangeFormatOf picks the format from the ending of a path, and
 * readExchangeFile and writeExchangeFile use it before opening or creating anything, so a name
 * with an unknown ending is refused without touching the disk. exchangeRequesterPattern builds the
 * file filter from the same ending list, so the filter and the endings accepted on reading stay
 * the same.
 */
#include "exchangeformat.h"

#include "csvfile.h"
#include "filereader.h"
#include "pofile.h"
#include "table/exchangedocument.h"
#include "table/textmatch.h"
#include "xlifffile.h"
#include "xlsxfile.h"

#include <array>
#include <utility>

namespace Quillet {

namespace {

// Every ending, in small letters, and the format it names.
constexpr std::array<std::pair<QStringView, ExchangeFormat>, 5> exchangeEndings{{
    {u".xlf", ExchangeFormat::Xliff},
    {u".xliff", ExchangeFormat::Xliff},
    {u".po", ExchangeFormat::Po},
    {u".csv", ExchangeFormat::Csv},
    {u".xlsx", ExchangeFormat::Xlsx},
}};

} // namespace

std::optional<ExchangeFormat> exchangeFormatOf(const QString &path)
{
    // The longest ending, ".xliff", has six characters, so lowering only the last eight is enough;
    // "Report.XLF" matches ".xlf".
    const QString name = lowerText(path.right(8));
    for (const auto &[ending, format] : exchangeEndings)
        if (name.endsWith(ending))
            return format;
    return std::nullopt;
}

QString exchangeRequesterPattern(const QString &description)
{
    QStringList patterns;
    for (const auto &ending : exchangeEndings)
        patterns.append(QStringLiteral("*") + ending.first);
    const QString filter = patterns.join(u' ');
    // For "Exchange files" this gives "Exchange files (*.xlf *.xliff *.po *.csv *.xlsx)|*.xlf
    // *.xliff *.po *.csv *.xlsx": the description with the patterns, a bar, then the patterns
    // alone.
    return description + QStringLiteral(" (") + filter + QStringLiteral(")|") + filter;
}

ReadResult readExchange(ExchangeFormat format, QIODevice &device, ExchangeDocument &document)
{
    // Xlsx breaks out to the call after the switch, so a value outside the listed cases also goes
    // to the XLSX reader; the writer below does the same.
    switch (format) {
    case ExchangeFormat::Xliff:
        return readXliff(device, document);
    case ExchangeFormat::Po:
        return readPo(device, document);
    case ExchangeFormat::Csv:
        return readCsv(device, document);
    case ExchangeFormat::Xlsx:
        break;
    }
    return readXlsx(device, document);
}

WriteResult writeExchange(ExchangeFormat format, QIODevice &device,
                          const ExchangeDocument &document)
{
    switch (format) {
    case ExchangeFormat::Xliff:
        return writeXliff(device, document);
    case ExchangeFormat::Po:
        return writePo(device, document);
    case ExchangeFormat::Csv:
        return writeCsv(device, document);
    case ExchangeFormat::Xlsx:
        break;
    }
    return writeXlsx(device, document);
}

namespace {

const QString unknownEnding = QStringLiteral(
    "the name ends in none of .xlf, .xliff, .po, .csv and .xlsx, so its format is unknown");

} // namespace

ReadResult readExchangeFile(const QString &path, ExchangeDocument &document)
{
    const std::optional<ExchangeFormat> format = exchangeFormatOf(path);
    // Refused before readFile runs, so no file is opened for a name with an unknown ending.
    if (!format)
        return ReadResult::failure(ReadFailure::NotATable, unknownEnding);
    return readFile(path,
                    [&](QIODevice &device) { return readExchange(*format, device, document); });
}

WriteResult writeExchangeFile(const QString &path, const ExchangeDocument &document,
                              ReplacePolicy policy)
{
    const std::optional<ExchangeFormat> format = exchangeFormatOf(path);
    // On writing, an unknown ending is reported as CannotCreate, before writeFileAtomically
    // creates anything.
    if (!format)
        return WriteResult::failure(WriteFailure::CannotCreate, unknownEnding);
    return writeFileAtomically(
        path, [&](QIODevice &device) { return writeExchange(*format, device, document); }, policy);
}

} // namespace Quillet
