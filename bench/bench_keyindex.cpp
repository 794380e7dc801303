// Indexing a max table by key and looking every key up in it: what the translation checks, the
// reference listing, sync and diff do for each table they compare.

#include "table/stringtable.h"
#include "tablegenerator.h"
#include "tools/keyindex.h"

#include <benchmark/benchmark.h>

using namespace Quillet;

namespace {

// The max table, and the same table generated again: the same keys in texts of their own, so a
// look-up compares the code units instead of finding the very text it was given.
struct IndexedPair
{
    StringTable table;
    StringTable sameKeys;

    IndexedPair()
    {
        generateTable(table, maxTable);
        generateTable(sameKeys, maxTable);
    }
};

const IndexedPair &sharedPair()
{
    static const IndexedPair pair;
    return pair;
}

void indexMaxTable(benchmark::State &state)
{
    const IndexedPair &pair = sharedPair();
    for (auto _ : state)
        benchmark::DoNotOptimize(KeyIndex(pair.table));
}
BENCHMARK(indexMaxTable)->Unit(benchmark::kMillisecond);

void findEveryKeyOfMaxTable(benchmark::State &state)
{
    const IndexedPair &pair = sharedPair();
    const KeyIndex index(pair.table);
    for (auto _ : state) {
        for (const StringEntry &entry : pair.sameKeys.entries())
            benchmark::DoNotOptimize(index.find(entry.key));
    }
}
BENCHMARK(findEveryKeyOfMaxTable)->Unit(benchmark::kMillisecond);

} // namespace
