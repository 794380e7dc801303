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

// The max table as the reference, and a translation of it: the same keys in the opposite order,
// nine values in ten changed (one in three of those with a placeholder, an access key and a
// colon the reference lacks), the rest left as the reference has them.
struct TranslationPair
{
    StringTable reference;
    StringTable translation;

    TranslationPair()
    {
        generateTable(reference, maxTable);
        int index = 0;
        for (const StringEntry &entry : reference.entries()) {
            translation.rewind(); // each entry goes to the front: the opposite order
            StringEntry *copy = translation.insertAfterCursor();
            copy->key = entry.key;
            if (index % 10 == 0)
                copy->value = entry.value;
            else if (index % 3 == 0)
                copy->value = u"&%1 "_s + entry.value + u":"_s;
            else
                copy->value = entry.value + u" (fr)"_s;
            ++index;
        }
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
