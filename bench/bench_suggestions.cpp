// The translation suggestions on a max table against a max reference: building the reference's
// texts, which the editor does when a reference is set, the index, which it does after every
// change of the document, and asking the index for one selection.

#include "table/stringtable.h"
#include "tablegenerator.h"
#include "tools/referencetexts.h"
#include "tools/suggestionindex.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <random>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// A translation of `reference`: the same keys, nine values in ten translated, the tenth left as
// the reference has it.
void translate(const StringTable &reference, StringTable &translation)
{
    int index = 0;
    for (const StringEntry &entry : reference.entries()) {
        StringEntry *copy = translation.insertAfterCursor();
        copy->key = entry.key;
        copy->value = index % 10 == 0 ? entry.value : u"fr "_s + entry.value;
        ++index;
    }
}

// A reference like an interface's: 32,767 texts of 1 to 12 words drawn from 400, the common
// words far more often than the rare, so that many texts are near one another and a few
// trigrams (" th", "the") stand in most of them.
void generateSentences(StringTable &table)
{
    std::mt19937 random(5);
    QStringList words;
    for (int i = 0; i < 400; ++i) {
        QString word;
        const int length = 2 + i % 7;
        for (int letter = 0; letter < length; ++letter)
            word += QChar(u'a' + (i * 7 + letter * 13 + letter * i) % 26);
        words.append(word);
    }
    words[0] = u"the"_s;
    words[1] = u"file"_s;
    words[2] = u"could"_s;
    words[3] = u"not"_s;
    // A word's chance falls with its rank, as in real text.
    std::vector<double> weights;
    for (int i = 0; i < 400; ++i)
        weights.push_back(1.0 / (i + 1));
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    for (int i = 0; i < maxTable.entries; ++i) {
        StringEntry *entry = table.insertAfterCursor();
        entry->key = u"sentence.%1"_s.arg(i);
        QStringList sentence;
        for (int count = std::uniform_int_distribution<int>(1, 12)(random); count > 0; --count)
            sentence.append(words[pick(random)]);
        entry->value = sentence.join(u' ') + u'.';
    }
}

// A reference, its translation and the reference's texts, as the editor holds them.
struct SuggestionTables
{
    StringTable reference;
    StringTable document;
    ReferenceTexts referenceTexts;

    explicit SuggestionTables(bool sentences)
    {
        if (sentences)
            generateSentences(reference);
        else
            generateTable(reference, maxTable);
        translate(reference, document);
        referenceTexts = ReferenceTexts(reference);
    }

    // The reference's value of the first translated entry at least `length` units long from the
    // middle of the table on.
    QString valueOfLength(qsizetype length) const
    {
        int index = 0;
        for (const StringEntry &entry : reference.entries()) {
            if (index > maxTable.entries / 2 && index % 10 != 0 && entry.value.size() >= length)
                return entry.value;
            ++index;
        }
        return {};
    }
};

const SuggestionTables &maxTables()
{
    static const SuggestionTables tables(false);
    return tables;
}

const SuggestionTables &sentenceTables()
{
    static const SuggestionTables tables(true);
    return tables;
}

// The bytes the heap has handed out and not taken back, mapped blocks included.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// Builds the reference's texts over and over, as setting a reference does, and reports what
// they hold on the heap.
void buildReferenceTexts(benchmark::State &state, const SuggestionTables &tables)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceTexts(tables.reference));
    const double before = heapInUse();
    const ReferenceTexts held(tables.reference);
    state.counters["heldMB"] = (heapInUse() - before) / 1e6;
}

// Builds the index over and over, as each change of the document does, and reports what one
// holds on the heap.
void buildIndex(benchmark::State &state, const SuggestionTables &tables)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SuggestionIndex(tables.document, tables.referenceTexts));
    const double before = heapInUse();
    const SuggestionIndex held(tables.document, tables.referenceTexts);
    state.counters["heldMB"] = (heapInUse() - before) / 1e6;
}

// Asks for the suggestions of an entry whose reference text is `referenceText`, which finds some
// or, unless `findsSome`, none.
void askIndex(benchmark::State &state, const SuggestionTables &tables, const QString &referenceText,
              bool findsSome)
{
    const SuggestionIndex index(tables.document, tables.referenceTexts);
    const qsizetype found = index.suggestionsFor(referenceText, u"none"_s).size();
    if ((found > 0) != findsSome)
        state.SkipWithError("the query text did not find what it was meant to");
    for (auto _ : state)
        benchmark::DoNotOptimize(index.suggestionsFor(referenceText, u"none"_s));
    state.counters["suggestions"] = double(found);
}

// `text` with every 40th unit replaced: close enough to it to be suggested.
QString nearTo(QString text)
{
    for (qsizetype at = 0; at < text.size(); at += 40)
        text[at] = u'#';
    return text;
}

// A text of `length` units that no reference text is near.
QString unlikeAny(qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += u"Zyx Wvut %1 "_s.arg(text.size());
    text.truncate(length);
    return text;
}

void buildReferenceTextsOfMaxTable(benchmark::State &state)
{
    buildReferenceTexts(state, maxTables());
}
BENCHMARK(buildReferenceTextsOfMaxTable)->Unit(benchmark::kMillisecond);

void buildSuggestionIndex(benchmark::State &state)
{
    buildIndex(state, maxTables());
}
BENCHMARK(buildSuggestionIndex)->Unit(benchmark::kMillisecond);

// The reference text of a translated entry, 300 units or more: the same text, 100 %.
void suggestSame(benchmark::State &state)
{
    askIndex(state, maxTables(), maxTables().valueOfLength(300), true);
}
BENCHMARK(suggestSame)->Unit(benchmark::kMicrosecond);

// A reference text of 300 units or more with one unit in forty changed: 97 % alike.
void suggestNear(benchmark::State &state)
{
    askIndex(state, maxTables(), nearTo(maxTables().valueOfLength(300)), true);
}
BENCHMARK(suggestNear)->Unit(benchmark::kMicrosecond);

// A reference text of 200 units that no other is near.
void suggestNone(benchmark::State &state)
{
    askIndex(state, maxTables(), unlikeAny(200), false);
}
BENCHMARK(suggestNone)->Unit(benchmark::kMicrosecond);

// The longest text compared by edit distance, near none: every one of its trigrams looked up.
void suggestLongestCompared(benchmark::State &state)
{
    askIndex(state, maxTables(), unlikeAny(1000), false);
}
BENCHMARK(suggestLongestCompared)->Unit(benchmark::kMicrosecond);

// The longest text a table holds, 32,767 units: only folded and looked up whole.
void suggestLongestText(benchmark::State &state)
{
    askIndex(state, maxTables(), unlikeAny(32767), false);
}
BENCHMARK(suggestLongestText)->Unit(benchmark::kMicrosecond);

void buildReferenceTextsOfSentences(benchmark::State &state)
{
    buildReferenceTexts(state, sentenceTables());
}
BENCHMARK(buildReferenceTextsOfSentences)->Unit(benchmark::kMillisecond);

// A short sentence of common words among 32,767 sentences of the same words: hundreds of texts
// near it.
void suggestAmongSentences(benchmark::State &state)
{
    askIndex(state, sentenceTables(), u"the file could not the."_s, true);
}
BENCHMARK(suggestAmongSentences)->Unit(benchmark::kMicrosecond);

// A long sentence among them: most of its trigrams stand in thousands of texts.
void suggestLongAmongSentences(benchmark::State &state)
{
    askIndex(state, sentenceTables(), sentenceTables().valueOfLength(60), true);
}
BENCHMARK(suggestLongAmongSentences)->Unit(benchmark::kMicrosecond);

} // namespace
