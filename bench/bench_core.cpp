// Benchmarks of the core on the max table, each beside the baseline it is judged against.

#include "benchfiles.h"
#include "formats/binaryformat.h"
#include "table/stringtable.h"
#include "table/textmatch.h"
#include "tablegenerator.h"
#include "tools/duplicatekeys.h"
#include "tools/sortentries.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

using namespace Quillet;

namespace {

// The max table with namespaced keys, as the search cases walk it.
StringTable &sharedMaxTable()
{
    // Built on the first call only: the size check skips generation once the table holds entries,
    // so the search and write cases share one table. The sort and dedupe cases build their own
    // tables.
    static StringTable table;
    if (table.size() == 0)
        generateTable(table, maxNamespacedTable);
    return table;
}

// The floor for readBinary: the same file read as raw bytes with nothing parsed. The open result
// is not checked.
void baselineReadBytes(benchmark::State &state)
{
    const QString path = BenchFiles::instance().maxBinaryPath();
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(baselineReadBytes)->Unit(benchmark::kMillisecond);

// Into an empty table, as at start-up; freeing the table afterwards is not part of the read.
void readBinary(benchmark::State &state)
{
    const QString path = BenchFiles::instance().maxBinaryPath();
    for (auto _ : state) {
        // A fresh table each round, so every read starts empty. The reset runs with the timer
        // paused, which keeps freeing the entries out of the time.
        auto table = std::make_unique<StringTable>();
        if (!readBinaryTable(path, *table, false).ok) {
            // After a skip the loop is left, so no further rounds run on a failed read.
            state.SkipWithError("the max table could not be read");
            break;
        }
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(readBinary)->Unit(benchmark::kMillisecond);

// Open over a loaded max table: the old entries are freed first.
void readBinaryReplacingMaxTable(benchmark::State &state)
{
    const QString path = BenchFiles::instance().maxBinaryPath();
    // Loaded once, untimed, so every timed read replaces a full max table rather than filling an
    // empty one. The loop ignores the read's result.
    StringTable table;
    if (!readBinaryTable(path, table, false).ok)
        state.SkipWithError("the max table could not be read");
    for (auto _ : state)
        static_cast<void>(readBinaryTable(path, table, false));
}
BENCHMARK(readBinaryReplacingMaxTable)->Unit(benchmark::kMillisecond);

void baselineWriteBytesAtomic(benchmark::State &state)
{
    // QSaveFile writes to a temporary file and commit replaces the target, so this baseline
    // includes the cost of that replacement. The counter reports how many bytes each round writes.
    const QByteArray &bytes = BenchFiles::instance().maxBinaryBytes();
    const QString path = BenchFiles::instance().path(QStringLiteral("bytes.bin"));
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(baselineWriteBytesAtomic)->Unit(benchmark::kMillisecond);

void writeBinary(benchmark::State &state)
{
    StringTable &table = sharedMaxTable();
    const QString base = BenchFiles::instance().path(QStringLiteral("written"));
    for (auto _ : state) {
        if (!writeBinaryTableWithEnding(base, table).ok) {
            state.SkipWithError("the max table could not be written");
            break;
        }
    }
}
BENCHMARK(writeBinary)->Unit(benchmark::kMillisecond);

// Shared by baselineIndexOfWalk and searchAbsent, so the two walks look for the same needle and
// their times compare directly.
const QString absentNeedle = QStringLiteral("qqxqz");

// The floor of any search: one pass that reads every code unit of every key and value.
void baselineReadEveryUnit(benchmark::State &state)
{
    StringTable &table = sharedMaxTable();
    for (auto _ : state) {
        // Every unit is XOR-folded into one value, and that value goes to DoNotOptimize. Without
        // this the compiler could drop the reads.
        char16_t folded = 0;
        for (const StringEntry &entry : table.entries()) {
            for (const QChar unit : entry.key)
                folded ^= unit.unicode();
            for (const QChar unit : entry.value)
                folded ^= unit.unicode();
        }
        benchmark::DoNotOptimize(folded);
    }
}
BENCHMARK(baselineReadEveryUnit)->Unit(benchmark::kMillisecond);

void baselineIndexOfWalk(benchmark::State &state)
{
    StringTable &table = sharedMaxTable();
    for (auto _ : state) {
        int found = 0;
        table.rewind();
        // The same rewind/next walk as countMatches, but with a plain QString::indexOf of the
        // unlowered needle. The gap to searchAbsent is what the search's own matching adds.
        while (const StringEntry *entry = table.next())
            found +=
                entry->key.indexOf(absentNeedle) >= 0 || entry->value.indexOf(absentNeedle) >= 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(baselineIndexOfWalk)->Unit(benchmark::kMillisecond);

// The search's walk over the table, as the editor runs it, minus the list.
int countMatches(StringTable &table, const QString &searchText)
{
    // The needle is lowered once per call, not once per entry. The rewind must come before next so
    // that each call walks from the first entry.
    const QString needle = lowerText(searchText);
    int found = 0;
    table.rewind();
    while (const StringEntry *entry = table.next())
        found += entryMatches(*entry, needle);
    return found;
}

void searchAbsent(benchmark::State &state)
{
    StringTable &table = sharedMaxTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(countMatches(table, absentNeedle));
}
BENCHMARK(searchAbsent)->Unit(benchmark::kMillisecond);

void searchOnePercent(benchmark::State &state)
{
    StringTable &table = sharedMaxTable();
    // An accented letter before a capital: found in about 1% of the generated entries.
    const QString needle = QStringLiteral("àB");
    int found = 0;
    for (auto _ : state)
        found = countMatches(table, needle);
    // The percentage is taken from the last round's count. For example, 320 matches in 32,000
    // entries give 1.0.
    state.counters["matches%"] = 100.0 * found / table.size();
}
BENCHMARK(searchOnePercent)->Unit(benchmark::kMillisecond);

void sortCase(benchmark::State &state, SortDirection direction)
{
    StringTable table;
    for (auto _ : state) {
        state.PauseTiming();
        // The table is regenerated, untimed, before each sort because the sort reorders it. Every
        // timed sort then starts from the generated order.
        generateTable(table, maxNamespacedTable);
        state.ResumeTiming();
        sortEntries(table, direction);
    }
}

// What the sort is held to: a plain stable sort of (key view, entry) pairs, then the relink.
void baselineStableSortPairs(benchmark::State &state)
{
    StringTable table;
    for (auto _ : state) {
        state.PauseTiming();
        generateTable(table, maxNamespacedTable);
        state.ResumeTiming();
        // The views point into the entries' keys, so they stay valid only while those keys are
        // left unchanged until the relink.
        std::vector<std::pair<QStringView, StringEntry *>> pairs;
        pairs.reserve(table.size());
        for (StringEntry *entry = table.firstEntry(); entry; entry = table.entryAfter(entry))
            pairs.emplace_back(entry->key, entry);
        // A stable sort keeps entries with equal keys in their table order. The comparison is
        // case-sensitive, by code unit.
        std::stable_sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) {
            return a.first.compare(b.first, Qt::CaseSensitive) < 0;
        });
        std::vector<StringEntry *> order;
        order.reserve(pairs.size());
        for (const auto &pair : pairs)
            order.push_back(pair.second);
        // Only the collected order is applied here. The pair vector and the order vector are part
        // of the timed cost.
        table.relink(order);
    }
}
// Fixed at ten rounds because each round regenerates the whole table.
BENCHMARK(baselineStableSortPairs)->Unit(benchmark::kMillisecond)->Iterations(10);

void sortAscending(benchmark::State &state)
{
    sortCase(state, SortDirection::Ascending);
}
BENCHMARK(sortAscending)->Unit(benchmark::kMillisecond)->Iterations(10);

void sortDescending(benchmark::State &state)
{
    sortCase(state, SortDirection::Descending);
}
BENCHMARK(sortDescending)->Unit(benchmark::kMillisecond)->Iterations(10);

void dedupeCase(benchmark::State &state, int distinctKeys)
{
    StringTable table;
    int removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The number of distinct keys decides how many entries repeat a key. With as many distinct
        // keys as entries, as in dedupeDistinct, the shape has no repeats. With half as many, as
        // in dedupeHalfRepeated, it does.
        generateTable(table, {maxTable.entries, distinctKeys, 3, KeyStyle::Namespaced});
        state.ResumeTiming();
        removed = removeDuplicateKeys(table);
    }
    // This reports the count from the last round only. Each round works on freshly generated input
    // of the same shape.
    state.counters["removed"] = removed;
}

void dedupeDistinct(benchmark::State &state)
{
    dedupeCase(state, maxTable.entries);
}
BENCHMARK(dedupeDistinct)->Unit(benchmark::kMillisecond)->Iterations(10);

void dedupeHalfRepeated(benchmark::State &state)
{
    dedupeCase(state, maxTable.entries / 2);
}
BENCHMARK(dedupeHalfRepeated)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
