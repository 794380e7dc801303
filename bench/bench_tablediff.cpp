// Comparing two max tables key by key, as diff does once it has read them.

#include "table/stringtable.h"
#include "tablegenerator.h"
#include "tools/tablediff.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The max table, and the same with every hundredth value changed: the pair the whole-process
// case diffs.
struct DiffedPair
{
    StringTable a;
    StringTable b;

    DiffedPair()
    {
        generateTable(a, maxTable);
        generateTable(b, maxTable);
        int number = 0;
        for (StringEntry *entry = b.firstEntry(); entry; entry = b.entryAfter(entry))
            entry->value += ++number % 100 == 0 ? u" (changed)"_s : QString();
    }
};

void diffMaxTables(benchmark::State &state)
{
    static const DiffedPair pair;
    for (auto _ : state)
        benchmark::DoNotOptimize(diffTables(pair.a, pair.b));
}
BENCHMARK(diffMaxTables)->Unit(benchmark::kMillisecond);

} // namespace
