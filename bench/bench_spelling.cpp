// Spelling with the system's French dictionary: a whole max table of long values as check
// --spelling does it, and one value of the most a table holds as the editor spells it on each
// keystroke, with the dictionary's answers already kept.

#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "tools/hunspellspeller.h"
#include "tools/spellingwords.h"
#include "tools/translationchecks.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <random>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Words of the French dictionary at `dicPath`: the stems of one line in `step`.
QStringList frenchWords(const QString &dicPath, int step)
{
    QFile file(dicPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    int line = 0;
    while (!file.atEnd()) {
        const QByteArray text = file.readLine();
        if (line++ % step != 0)
            continue;
        const qsizetype end = text.indexOf('/');
        const QString word = QString::fromUtf8(text.left(end < 0 ? text.size() : end)).trimmed();
        if (!word.isEmpty() && !word.contains(u' ') && !word.contains(u'\t') &&
            !word.front().isDigit())
            words.append(word);
    }
    return words;
}

// Prose of about `units` code units from `vocabulary`, seeded: sentences of 6 to 20 words with
// punctuation, an elision now and then, and one word in 50 misspelt by a doubled letter, as a
// translator's slip.
QString prose(const QStringList &vocabulary, qsizetype units, std::mt19937 &random)
{
    std::uniform_int_distribution<qsizetype> pick(0, vocabulary.size() - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    QString text;
    int inSentence = 0;
    while (text.size() < units) {
        QString word = vocabulary[pick(random)];
        if (percent(random) < 2)
            word.insert(word.size() / 2, word[word.size() / 2]);
        if (inSentence == 0 && !text.isEmpty())
            text += u' ';
        else if (inSentence > 0)
            text += percent(random) < 5 ? u" l’"_s : u" "_s;
        text += word;
        if (++inSentence > 6 + percent(random) % 15) {
            text += percent(random) < 80 ? u"."_s : u" ?"_s;
            inSentence = 0;
        }
    }
    text.truncate(units);
    return text;
}

struct SpellingFixture
{
    QString dictionary;
    StringTable table;
    QString longestValue;

    SpellingFixture()
    {
        const SpellerOpening opening = HunspellSpeller::open(u"fr"_s);
        if (!opening.speller)
            return;
        dictionary = opening.dictionary;
        const QStringList vocabulary = frenchWords(dictionary, 10);
        std::mt19937 random(29);
        std::uniform_int_distribution<int> length(100, 600);
        for (int number = 0; number < binaryFormatMaxCount; ++number) {
            StringEntry *entry = table.insertAfterCursor();
            entry->key = u"dialog.section%1.message"_s.arg(number);
            entry->value = prose(vocabulary, length(random), random);
        }
        longestValue = prose(vocabulary, binaryFormatMaxLength, random);
    }
};

const SpellingFixture &fixture()
{
    static const SpellingFixture shared;
    return shared;
}

// As check --spelling does it: the dictionary opened, then every value of the table spelled.
void spellMaxTable(benchmark::State &state)
{
    const SpellingFixture &spelling = fixture();
    if (spelling.dictionary.isEmpty()) {
        state.SkipWithError("no French dictionary is installed (hunspell-fr)");
        return;
    }
    qsizetype findings = 0;
    for (auto _ : state) {
        const SpellerOpening opening = HunspellSpeller::open(u"fr"_s);
        CheckSettings settings;
        settings.speller = opening.speller.get();
        findings = checkTranslation(spelling.table, nullptr, {textFileFormat, binaryFileFormat},
                                    TranslationCheck::Spelling, nullptr, settings)
                       .size();
    }
    state.counters["findings"] = double(findings);
}
BENCHMARK(spellMaxTable)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// As the editor's value field does on each keystroke: the longest value spelled again, with the
// dictionary's answers kept from the first time.
void spellLongestValueWarm(benchmark::State &state)
{
    const SpellingFixture &spelling = fixture();
    if (spelling.dictionary.isEmpty()) {
        state.SkipWithError("no French dictionary is installed (hunspell-fr)");
        return;
    }
    const SpellerOpening opening = HunspellSpeller::open(u"fr"_s);
    const QString key = u"dialog.longest"_s;
    benchmark::DoNotOptimize(unknownWordsIn(spelling.longestValue, key, *opening.speller));
    for (auto _ : state)
        benchmark::DoNotOptimize(unknownWordsIn(spelling.longestValue, key, *opening.speller));
}
BENCHMARK(spellLongestValueWarm)->Unit(benchmark::kMillisecond);

} // namespace
