// Checking a translation against its reference, both max tables.

#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "tablegenerator.h"
#include "tools/consistencygroups.h"
#include "tools/keyindex.h"
#include "tools/translationchecks.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The max table as the reference, and its translation as generateTranslation makes it.
struct TranslationPair
{
    StringTable reference;
    StringTable translation;

    TranslationPair()
    {
        generateTable(reference, maxTable);
        generateTranslation(translation, reference);
    }
};

const TranslationPair &sharedPair()
{
    static const TranslationPair pair;
    return pair;
}

void checkAgainstReference(benchmark::State &state)
{
    const TranslationPair &pair = sharedPair();
    for (auto _ : state)
        benchmark::DoNotOptimize(checkTranslation(pair.translation, &pair.reference,
                                                  {textFileFormat, binaryFileFormat}));
}
BENCHMARK(checkAgainstReference)->Unit(benchmark::kMillisecond);

// The groups of translations that disagree across the table, as the editor takes them after each
// change of the table: the key indexes are built once, as the editor keeps them.
void consistencyGroups(benchmark::State &state)
{
    const TranslationPair &pair = sharedPair();
    const KeyIndex index(pair.translation);
    const KeyIndex referenceIndex(pair.reference);
    for (auto _ : state)
        benchmark::DoNotOptimize(ConsistencyGroups(index, referenceIndex));
}
BENCHMARK(consistencyGroups)->Unit(benchmark::kMillisecond);

} // namespace
