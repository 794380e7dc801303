// Exchange files for translators' tools against the JSON of the same table: the max table's
// translation written and read in each format, the document that goes out, and the import's plan.

#include "formats/binaryformat.h"
#include "formats/exchangeformat.h"
#include "formats/jsonformat.h"
#include "formats/textformat.h"
#include "table/exchangedocument.h"
#include "table/stringtable.h"
#include "tablegenerator.h"
#include "tools/exchangeexport.h"
#include "tools/importplan.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

using namespace Quillet;

namespace {

constexpr std::array exchangeFormats{ExchangeFormat::Xliff, ExchangeFormat::Po, ExchangeFormat::Csv,
                                     ExchangeFormat::Xlsx};

// The max table as the reference, its translation, the document of every entry that goes out for
// it, and that document as the bytes of each format and the translation as JSON.
struct ExchangeFixture
{
    StringTable reference;
    StringTable translation;
    ExchangeDocument document;
    QByteArray json;
    std::array<QByteArray, exchangeFormats.size()> files;

    ExchangeFixture()
    {
        generateTable(reference, maxTable);
        generateTranslation(translation, reference);
        document = exchangeDocumentOf(translation, reference, {textFileFormat, binaryFileFormat},
                                      exportRequest());
        QBuffer jsonBuffer(&json);
        jsonBuffer.open(QIODevice::WriteOnly);
        (void)writeJsonTable(jsonBuffer, translation);
        for (std::size_t format = 0; format < files.size(); ++format) {
            QBuffer buffer(&files[format]);
            buffer.open(QIODevice::WriteOnly);
            (void)writeExchange(exchangeFormats[format], buffer, document);
        }
    }

    static ExportRequest exportRequest()
    {
        ExportRequest request;
        request.sourceLanguage = QStringLiteral("en");
        request.targetLanguage = QStringLiteral("fr");
        request.note = [](const TranslationFinding &finding) {
            return translationCheckName(finding.check).toString();
        };
        return request;
    }
};

const ExchangeFixture &fixture()
{
    static const ExchangeFixture shared;
    return shared;
}

void writeJson(benchmark::State &state)
{
    StringTable &table = const_cast<StringTable &>(fixture().translation);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(writeJsonTable(buffer, table).ok);
    }
}
BENCHMARK(writeJson)->Unit(benchmark::kMillisecond);

void writeExchangeFile(benchmark::State &state, std::size_t format)
{
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!writeExchange(exchangeFormats[format], buffer, fixture().document).ok)
            state.SkipWithError("the writer failed");
    }
}
BENCHMARK_CAPTURE(writeExchangeFile, xliff, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeExchangeFile, po, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeExchangeFile, csv, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeExchangeFile, xlsx, 3)->Unit(benchmark::kMillisecond);

void readJson(benchmark::State &state)
{
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(fixture().json);
        buffer.open(QIODevice::ReadOnly);
        StringTable table;
        benchmark::DoNotOptimize(readJsonTable(buffer, table).ok);
    }
}
BENCHMARK(readJson)->Unit(benchmark::kMillisecond);

void readExchangeFile(benchmark::State &state, std::size_t format)
{
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(fixture().files[format]);
        buffer.open(QIODevice::ReadOnly);
        ExchangeDocument document;
        if (!readExchange(exchangeFormats[format], buffer, document).ok)
            state.SkipWithError("the reader failed");
    }
}
BENCHMARK_CAPTURE(readExchangeFile, xliff, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readExchangeFile, po, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readExchangeFile, csv, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readExchangeFile, xlsx, 3)->Unit(benchmark::kMillisecond);

// What an export does besides writing: the checks of every entry and their notes.
void exportDocument(benchmark::State &state)
{
    const ExchangeFixture &shared = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(exchangeDocumentOf(shared.translation, shared.reference,
                                                    {textFileFormat, binaryFileFormat},
                                                    ExchangeFixture::exportRequest()));
}
BENCHMARK(exportDocument)->Unit(benchmark::kMillisecond);

// What an import does besides reading: the plan of every unit against the table and the
// reference.
void importPlan(benchmark::State &state)
{
    const ExchangeFixture &shared = fixture();
    for (auto _ : state) {
        const ImportPlan plan =
            planImport(shared.translation, &shared.reference, shared.document, {});
        benchmark::DoNotOptimize(plan.items.size());
    }
}
BENCHMARK(importPlan)->Unit(benchmark::kMillisecond);

} // namespace
