// Benchmarks of the text exchange format on the max table, beside reading and writing its bytes.

#include "benchfiles.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "tablegenerator.h"

#include <QFile>
#include <QSaveFile>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Quillet;

namespace {

// Reads the exported max text file whole on each iteration, with nothing parsed; importText is
// judged against this time. The "bytes" counter comes from maxTextBytes, which reads the same file
// once and keeps it, so the counter costs nothing inside the timed loop.
void baselineReadTextBytes(benchmark::State &state)
{
    const QString path = BenchFiles::instance().maxTextPath();
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    state.counters["bytes"] = double(BenchFiles::instance().maxTextBytes().size());
}
BENCHMARK(baselineReadTextBytes)->Unit(benchmark::kMillisecond);

// Into an empty table; freeing the table afterwards is not part of the import.
void importText(benchmark::State &state)
{
    const QString path = BenchFiles::instance().maxTextPath();
    for (auto _ : state) {
        // A new table on each iteration, so that every import starts from an empty table. Holding
        // it by unique_ptr lets it be freed at a chosen point.
        auto table = std::make_unique<StringTable>();
        if (!importText(path, *table).ok) {
            state.SkipWithError("the max text file could not be read");
            // The loop stops at the first failure rather than timing failed imports.
            break;
        }
        // With the timer paused, the table's destruction stays out of the measured time.
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(importText)->Unit(benchmark::kMillisecond);

// Writes the same bytes through QSaveFile, which writes a temporary file and puts it in place only
// on commit; exportText is judged against this time.
void baselineWriteTextBytesAtomic(benchmark::State &state)
{
    const QByteArray &bytes = BenchFiles::instance().maxTextBytes();
    const QString path = BenchFiles::instance().path(QStringLiteral("bytes.txt"));
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
}
BENCHMARK(baselineWriteTextBytesAtomic)->Unit(benchmark::kMillisecond);

void exportText(benchmark::State &state)
{
    StringTable table;
    // The table is generated once, outside the loop, so only the export is timed. Every iteration
    // writes to the same base path.
    generateTable(table, maxTable);
    const QString base = BenchFiles::instance().path(QStringLiteral("exported"));
    for (auto _ : state) {
        if (!exportTextWithEnding(base, table).ok) {
            state.SkipWithError("the max table could not be exported");
            break;
        }
    }
}
BENCHMARK(exportText)->Unit(benchmark::kMillisecond);

} // namespace
