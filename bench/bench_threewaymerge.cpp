// Merging two max tables made from one base, as merge3 does once it has read them.

#include "table/stringtable.h"
#include "tablegenerator.h"
#include "tools/threewaymerge.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The max table as base; ours changes every hundredth value, theirs every hundredth from the
// fiftieth on and adds an entry after every thousandth, so every kind of entry is met.
struct MergedTables
{
    StringTable base;
    StringTable ours;
    StringTable theirs;

    MergedTables()
    {
        generateTable(base, maxTable);
        generateTable(ours, maxTable);
        generateTable(theirs, maxTable);
        int number = 0;
        for (StringEntry *entry = ours.firstEntry(); entry; entry = ours.entryAfter(entry))
            entry->value += ++number % 100 == 0 ? u" (ours)"_s : QString();
        number = 0;
        for (StringEntry *entry = theirs.firstEntry(); entry; entry = theirs.entryAfter(entry)) {
            entry->value += ++number % 100 == 50 ? u" (theirs)"_s : QString();
            if (number % 1000 == 0) {
                theirs.setCurrent(entry);
                StringEntry *added = theirs.insertAfterCursor();
                added->key = u"added "_s + QString::number(number);
                entry = added;
            }
        }
    }
};

void mergeMaxTables(benchmark::State &state)
{
    static const MergedTables tables;
    for (auto _ : state) {
        StringTable merged;
        benchmark::DoNotOptimize(mergeThreeWay(tables.base, tables.ours, tables.theirs, merged));
    }
}
BENCHMARK(mergeMaxTables)->Unit(benchmark::kMillisecond);

} // namespace
