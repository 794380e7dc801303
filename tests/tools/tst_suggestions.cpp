/*
 * Checks textSimilarity, the EditDistance helper, and SuggestionIndex, which offers the
 * translations of document entries whose reference text resembles a given text. IndexedTables
 * fills a document and a reference table, then builds ReferenceTexts and, from both, the index.
 * Table rows check percentages against inclusive ranges and the index output against fixed lists.
 * Randomized tests with fixed seeds compare EditDistance with a plain one-row dynamic-programming
 * table, and the index with suggestionsByComparingAll, which scores every entry. Suggestions are
 * rendered as "key=translation (percent)" strings so that failures print readably.
 */
#include "table/stringtable.h"
#include "testbytes.h"
#include "tools/referencetexts.h"
#include "tools/suggestionindex.h"
#include "tools/textsimilarity.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// A document and its reference, and the suggestion index built from them.
struct IndexedTables
{
    StringTable document;
    StringTable reference;
    ReferenceTexts referenceTexts;
    SuggestionIndex index;

    // The members are default-constructed first and then assigned. referenceTexts must be assigned
    // before index, because the index is built from it.
    IndexedTables(const EntryList &documentEntries, const EntryList &referenceEntries)
    {
        fillTable(document, documentEntries);
        fillTable(reference, referenceEntries);
        referenceTexts = ReferenceTexts(reference);
        index = SuggestionIndex(document, referenceTexts);
    }
};

// Suggestions as "key=translation (percent)", which a failure prints readably.
QStringList described(const QList<Suggestion> &suggestions)
{
    QStringList lines;
    for (const Suggestion &suggestion : suggestions)
        lines.append(
            u"%1=%2 (%3)"_s.arg(suggestion.key, suggestion.translation).arg(suggestion.percent));
    return lines;
}

// The suggestions found the slow way: every translated first entry of a key compared with
// textSimilarity(), ranked and thinned out as the index does.
QStringList suggestionsByComparingAll(const EntryList &document, const EntryList &reference,
                                      const QString &referenceText, const QString &excludedKey)
{
    // Only the first reference value of each key is kept, matching the row "a repeated key offers
    // its first entry".
    QHash<QString, QString> referenceValues;
    for (const auto &[key, value] : reference) {
        if (!referenceValues.contains(key))
            referenceValues.insert(key, value);
    }
    QList<Suggestion> found;
    QSet<QString> keysSeen;
    // Likewise, only the first document entry of each key is scored; later repeats are skipped.
    for (const auto &[key, value] : document) {
        if (keysSeen.contains(key))
            continue;
        keysSeen.insert(key);
        const QString theirs = referenceValues.value(key);
        // Skips the excluded key, empty translations, keys without a non-empty reference text, and
        // translations equal to their reference text, which count as untranslated.
        if (key == excludedKey || value.isEmpty() || theirs.isEmpty() || value == theirs)
            continue;
        // The given text is scored against the key's reference text, never against the
        // translation.
        const int percent = textSimilarity(referenceText, theirs);
        if (percent >= SuggestionIndex::lowestPercent)
            found.append({key, value, percent});
    }
    // A stable sort keeps table order among equal percentages, which the index must reproduce.
    std::stable_sort(found.begin(), found.end(), [](const Suggestion &a, const Suggestion &b) {
        return a.percent > b.percent;
    });
    QList<Suggestion> best;
    QSet<QString> translations;
    // Keeps at most mostSuggestions, and each translation only at its best place. For texts b, c
    // and d at 100 and a lower, all but c translated "Ouvrir", this keeps b and c: d and a are
    // dropped as repeats without taking a slot.
    for (const Suggestion &suggestion : found) {
        if (best.size() < SuggestionIndex::mostSuggestions &&
            !translations.contains(suggestion.translation)) {
            translations.insert(suggestion.translation);
            best.append(suggestion);
        }
    }
    return described(best);
}

// The edit distance by the full table of cells.
qsizetype plainEditDistance(QStringView a, QStringView b)
{
    // row[j] holds the distance from the first i units of a to the first j units of b, starting at
    // j for i = 0. For example, "ab" against "b" ends at 1.
    std::vector<qsizetype> row(std::size_t(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = qsizetype(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // diagonal carries the previous row's value at j - 1 before it is overwritten, which the
        // substitution step needs.
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[std::size_t(j)];
            // The three options are a deletion, an insertion, and a match or substitution.
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1,
                                            diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// Each unit is drawn uniformly from alphabet, which must not be empty.
QString randomText(std::mt19937 &random, int length, QStringView alphabet)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet[std::uniform_int_distribution<qsizetype>(0, alphabet.size() - 1)(random)];
    return text;
}

// A sentence of words from a small vocabulary, so that many sentences are near one another.
QString randomSentence(std::mt19937 &random)
{
    static const QStringList words = {
        u"Open"_s, u"open"_s, u"file"_s,  u"files"_s,   u"the"_s, u"Save"_s, u"could"_s,
        u"not"_s,  u"be"_s,   u"saved"_s, u"folder"_s,  u"a"_s,   u"new"_s,  u"&Edit"_s,
        u"..."_s,  u"name"_s, u"%1"_s,    u"entries"_s, u"of"_s,  u"table"_s};
    // From 1 to 40 words, so both short and long sentences occur.
    const int count = std::uniform_int_distribution<int>(1, 40)(random);
    QStringList picked;
    for (int i = 0; i < count; ++i)
        picked.append(words[std::uniform_int_distribution<qsizetype>(0, words.size() - 1)(random)]);
    return picked.join(u' ');
}

// `text` with a few of its code units replaced, dropped or doubled.
QString mutated(std::mt19937 &random, QString text)
{
    // Applies 1 to 4 edits. It stops on an empty text because there is no position to draw from.
    for (int edits = std::uniform_int_distribution<int>(1, 4)(random); edits > 0; --edits) {
        if (text.isEmpty())
            break;
        const qsizetype at = std::uniform_int_distribution<qsizetype>(0, text.size() - 1)(random);
        // Replaces the unit with 'x', removes it, or inserts a copy of it before itself, doubling
        // it.
        switch (std::uniform_int_distribution<int>(0, 2)(random)) {
        case 0:
            text[at] = u'x';
            break;
        case 1:
            text.remove(at, 1);
            break;
        default:
            text.insert(at, text[at]);
        }
    }
    return text;
}

} // namespace

class TestSuggestions : public QObject
{
    Q_OBJECT

private slots:
    // The measure of likeness, on pairs a translator would judge at a glance, and the index
    // offering exactly the pairs that reach the threshold, at the same percentage.
    void similarity_data()
    {
        // lowest and highest are inclusive bounds on the percentage.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::newRow("identical") << u"Open file"_s << u"Open file"_s << 100 << 100;
        QTest::newRow("one letter more") << u"Open file"_s << u"Open files"_s << 75 << 99;
        QTest::newRow("a plural") << u"File"_s << u"Files"_s << 75 << 99;
        QTest::newRow("different words") << u"Save"_s << u"Quit"_s << 0 << 74;
        QTest::newRow("one letter of three") << u"Cut"_s << u"Cat"_s << 0 << 74;
        QTest::newRow("a word more") << u"Save"_s << u"Save as"_s << 0 << 74;
        // Case, access keys, ellipses and white space each cost a point: only equal texts reach
        // 100.
        QTest::newRow("case only") << u"Open file"_s << u"open File"_s << 99 << 99;
        QTest::newRow("access key and ellipsis") << u"&Save..."_s << u"Save"_s << 99 << 99;
        QTest::newRow("white space") << u" Open  file\n"_s << u"Open file"_s << 99 << 99;
        QTest::newRow("case, punctuation and a letter")
            << u"Open File..."_s << u"open files"_s << 75 << 98;
        QTest::newRow("a sentence with a plural")
            << u"The file could not be saved."_s << u"The files could not be saved."_s << 75 << 98;
        // Characters count, so a sentence's frame counts too: two words of six changed.
        QTest::newRow("two sentences of one frame")
            << u"The file could not be saved."_s << u"The folder could not be opened."_s << 75
            << 80;
        QTest::newRow("two different sentences")
            << u"The file could not be saved."_s << u"No entry matches the search."_s << 0 << 74;
        QTest::newRow("a placeholder's number") << u"%1 files"_s << u"%2 files"_s << 75 << 98;
        QTest::newRow("Chinese, a character more") << u"打开文件"_s << u"打开文件夹"_s << 75 << 99;
        QTest::newRow("beyond the BMP")
            << u"\U0001F600 smile"_s << u"\U0001F600 smiles"_s << 75 << 98;
        QTest::newRow("punctuation alone, the same") << u"..."_s << u"..."_s << 100 << 100;
        // Texts of punctuation alone score 100 when equal and 0 otherwise, even against a similar
        // punctuation mark.
        QTest::newRow("punctuation alone, different") << u"..."_s << u"\u2026"_s << 0 << 0;
        // Empty texts score 0, even against each other.
        QTest::newRow("empty texts") << QString() << QString() << 0 << 0;
        QTest::newRow("empty and not") << QString() << u"Open"_s << 0 << 0;
        // Texts of 1000 units, which still score by degree: one changed unit gives 99.
        const QString thousand = QString(999, u'a') + u'b';
        QTest::newRow("the longest compared, a unit changed")
            << thousand << QString(1000, u'a') << 99 << 99;
        QTest::newRow("the longest compared, a tenth changed")
            << thousand << QString(900, u'a') + QString(100, u'c') << 75 << 90;
        // Texts of 32767 units: equal ones score 100 and a case-only change scores 99, but a
        // single changed unit scores 0.
        const QString longest = QString(32766, u'a') + u'b';
        QTest::newRow("the longest text, the same") << longest << longest << 100 << 100;
        QTest::newRow("the longest text, in capitals") << longest << longest.toUpper() << 99 << 99;
        QTest::newRow("the longest text, a unit changed")
            << longest << QString(32767, u'a') << 0 << 0;
    }
    void similarity()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        const int percent = textSimilarity(a, b);
        // Prints the actual percentage when it falls outside the range.
        QVERIFY2(percent >= lowest && percent <= highest, qPrintable(QString::number(percent)));
        // The measure must be symmetric.
        QCOMPARE(textSimilarity(b, a), percent);

        // An index over one entry whose reference text is b. The excluded key "self" is not in the
        // tables, so nothing is excluded.
        const IndexedTables tables({{u"other"_s, u"translated"_s}}, {{u"other"_s, b}});
        const QStringList suggestions = described(tables.index.suggestionsFor(a, u"self"_s));
        // The index must offer exactly the pairs at or above lowestPercent, at the very percentage
        // textSimilarity gives.
        if (percent >= SuggestionIndex::lowestPercent)
            QCOMPARE(suggestions, QStringList{u"other=translated (%1)"_s.arg(percent)});
        else
            QCOMPARE(suggestions, QStringList());
    }

    // The bit-parallel distance against the full table of cells, on patterns across the
    // machine words' edges, with and without a limit that cuts it short.
    void editDistanceAgreesWithTheFullTable()
    {
        // A fixed seed makes failures reproducible.
        std::mt19937 random(7);
        for (int round = 0; round < 400; ++round) {
            // Patterns of up to 200 units span several machine words. Even rounds draw an
            // unrelated text up to 6 units longer, without the space, so some units never match.
            const int patternLength = std::uniform_int_distribution<int>(0, 200)(random);
            const QString pattern = randomText(random, patternLength, u"abc d");
            const QString text = round % 2 ? mutated(random, pattern)
                                           : randomText(random, patternLength + round % 7, u"abcd");
            const qsizetype expected = plainEditDistance(pattern, text);
            const EditDistance distance(pattern);
            // No distance exceeds the longer length, so this limit never cuts the search short and
            // the exact distance must come back.
            QCOMPARE(distance.to(text, std::max(pattern.size(), text.size())), expected);
            const qsizetype limit = round % 13;
            // Within the limit the exact distance comes back; beyond it, limit + 1. For example, a
            // distance of 9 under limit 4 gives 5.
            QCOMPARE(distance.to(text, limit), std::min(expected, limit + 1));
        }
        // With an empty pattern the distance is the text's length: 6, or 4 when the limit is 3.
        // "abc" against an empty text is 3, reported as 2 under limit 1.
        QCOMPARE(EditDistance(QString()).to(u"abcdef", 10), 6);
        QCOMPARE(EditDistance(QString()).to(u"abcdef", 3), 4);
        QCOMPARE(EditDistance(u"abc").to(QString(), 1), 2);
    }

    void suggestions_data()
    {
        QTest::addColumn<EntryList>("document");
        QTest::addColumn<EntryList>("reference");
        QTest::addColumn<QString>("referenceText");
        QTest::addColumn<QString>("excludedKey");
        QTest::addColumn<QStringList>("expected");
        // Key "a" is excluded, and its translation is empty anyway. "Save" is too far from "Open
        // file", so only b is offered.
        QTest::newRow("the same reference text")
            << EntryList{{u"a"_s, QString()},
                         {u"b"_s, u"Ouvrir le fichier"_s},
                         {u"c"_s, u"Enregistrer"_s}}
            << EntryList{{u"a"_s, u"Open file"_s}, {u"b"_s, u"Open file"_s}, {u"c"_s, u"Save"_s}}
            << u"Open file"_s << u"a"_s << QStringList{u"b=Ouvrir le fichier (100)"_s};
        // "Open files" scores 90; "Open" and "Open f" fall below the threshold.
        QTest::newRow("at least 75 %")
            << EntryList{{u"a"_s, u"Ouvrir les fichiers"_s},
                         {u"b"_s, u"Ouvrir"_s},
                         {u"c"_s, u"Ouvrir le fil"_s}}
            << EntryList{{u"a"_s, u"Open files"_s}, {u"b"_s, u"Open"_s}, {u"c"_s, u"Open f"_s}}
            << u"Open file"_s << u"x"_s << QStringList{u"a=Ouvrir les fichiers (90)"_s};
        // c and e tie at 100 and keep table order, and d follows at 99 for its case. a and b are
        // cut by the limit of three.
        QTest::newRow("three at most, the best first, ties in table order")
            << EntryList{{u"a"_s, u"T1"_s},
                         {u"b"_s, u"T2"_s},
                         {u"c"_s, u"T3"_s},
                         {u"d"_s, u"T4"_s},
                         {u"e"_s, u"T5"_s}}
            << EntryList{{u"a"_s, u"Open fil"_s},
                         {u"b"_s, u"Open files"_s},
                         {u"c"_s, u"Open file"_s},
                         {u"d"_s, u"open file"_s},
                         {u"e"_s, u"Open file"_s}}
            << u"Open file"_s << u"x"_s
            << QStringList{u"c=T3 (100)"_s, u"e=T5 (100)"_s, u"d=T4 (99)"_s};
        QTest::newRow("the entry's own key left out")
            << EntryList{{u"self"_s, u"Ouvrir"_s}, {u"other"_s, u"Ouvrir le fichier"_s}}
            << EntryList{{u"self"_s, u"Open file"_s}, {u"other"_s, u"Open file"_s}}
            << u"Open file"_s << u"self"_s << QStringList{u"other=Ouvrir le fichier (100)"_s};
        // "same" equals its reference, "empty" has no translation, "missing" has no document
        // entry, and "obsolete" has no reference entry. Only "done" is offered.
        QTest::newRow("untranslated, empty, missing and obsolete entries offer nothing")
            << EntryList{{u"same"_s, u"Open file"_s},
                         {u"empty"_s, QString()},
                         {u"obsolete"_s, u"Ouvrir un fichier"_s},
                         {u"done"_s, u"Ouvrir"_s}}
            << EntryList{{u"same"_s, u"Open file"_s},
                         {u"empty"_s, u"Open file"_s},
                         {u"missing"_s, u"Open file"_s},
                         {u"done"_s, u"Open file"_s}}
            << u"Open file"_s << u"x"_s << QStringList{u"done=Ouvrir (100)"_s};
        QTest::newRow("an empty reference text offers nothing")
            << EntryList{{u"a"_s, u"Rien"_s}} << EntryList{{u"a"_s, QString()}} << u"Open"_s
            << u"x"_s << QStringList();
        QTest::newRow("nothing is offered for an empty text")
            << EntryList{{u"a"_s, u"Rien"_s}} << EntryList{{u"a"_s, u"Open"_s}} << QString()
            << u"x"_s << QStringList();
        // b, c and d score 100, and a scores less. d and a repeat "Ouvrir", which b already
        // offers, so only b and c remain.
        QTest::newRow("a translation offered twice, once at its best")
            << EntryList{{u"a"_s, u"Ouvrir"_s},
                         {u"b"_s, u"Ouvrir"_s},
                         {u"c"_s, u"Ouvrir le fichier"_s},
                         {u"d"_s, u"Ouvrir"_s}}
            << EntryList{{u"a"_s, u"Open files"_s},
                         {u"b"_s, u"Open file"_s},
                         {u"c"_s, u"Open file"_s},
                         {u"d"_s, u"Open file"_s}}
            << u"Open file"_s << u"x"_s
            << QStringList{u"b=Ouvrir (100)"_s, u"c=Ouvrir le fichier (100)"_s};
        QTest::newRow("a repeated key offers its first entry")
            << EntryList{{u"k"_s, u"Un"_s}, {u"k"_s, u"Deux"_s}} << EntryList{{u"k"_s, u"One"_s}}
            << u"One"_s << u"x"_s << QStringList{u"k=Un (100)"_s};
        // "..." is offered for "...", but the similar "…" is not.
        QTest::newRow("punctuation alone matches only itself")
            << EntryList{{u"a"_s, u"...fr"_s}, {u"b"_s, u"\u2026fr"_s}}
            << EntryList{{u"a"_s, u"..."_s}, {u"b"_s, u"\u2026"_s}} << u"..."_s << u"x"_s
            << QStringList{u"a=...fr (100)"_s};
    }
    void suggestions()
    {
        QFETCH(EntryList, document);
        QFETCH(EntryList, reference);
        QFETCH(QString, referenceText);
        QFETCH(QString, excludedKey);
        QFETCH(QStringList, expected);
        const IndexedTables tables(document, reference);
        QCOMPARE(described(tables.index.suggestionsFor(referenceText, excludedKey)), expected);
    }

    // The filters that spare most edit distances never lose a suggestion: on sentences from a
    // small vocabulary, near one another in every degree, the index offers what comparing every
    // entry offers.
    void indexAgreesWithComparingEveryEntry()
    {
        std::mt19937 random(11);
        EntryList reference;
        EntryList document;
        for (int i = 0; i < 600; ++i) {
            const QString key = u"key%1"_s.arg(i);
            // Every fourth reference text after the first is a mutation of the one before it, so
            // close pairs exist alongside distant ones.
            const QString text = i % 4 == 0 && i > 0 ? mutated(random, reference.back().second)
                                                     : randomSentence(random);
            reference.append({key, text});
            // Some untranslated, some sharing one of a few translations.
            const int kind = std::uniform_int_distribution<int>(0, 5)(random);
            document.append({key, kind == 0   ? text
                                  : kind == 1 ? u"Commun %1"_s.arg(i % 3)
                                              : u"Traduction %1"_s.arg(i)});
        }
        const IndexedTables tables(document, reference);
        // Queries the first 300 reference texts, excluding each one's own key. Odd rounds mutate
        // the query so that it need not equal any stored text.
        for (int i = 0; i < 300; ++i) {
            const auto &[key, text] = reference[i];
            const QString referenceText = i % 2 ? mutated(random, text) : text;
            QCOMPARE(described(tables.index.suggestionsFor(referenceText, key)),
                     suggestionsByComparingAll(document, reference, referenceText, key));
        }
    }

    // After a change of the document, an index built again tells its new state, and after a
    // change of the reference, one built on its texts built again; an index built before still
    // tells the state it was built from, never pointing into the changed document.
    void rebuildAfterAChange()
    {
        // a is translated and b is empty, so at first only a can be offered.
        IndexedTables tables({{u"a"_s, u"Ouvrir"_s}, {u"b"_s, QString()}},
                             {{u"a"_s, u"Open"_s}, {u"b"_s, u"Open"_s}});
        // A copy taken before the change, kept to check that it still reports the old state.
        const SuggestionIndex before = tables.index;
        // Changes values in place through the table's entries, translating b and changing a.
        tables.document.firstEntry()->value = u"Ouvrir un fichier"_s;
        tables.document.lastEntry()->value = u"Ouvrez"_s;
        const SuggestionIndex afterDocument(tables.document, tables.referenceTexts);
        QCOMPARE(described(afterDocument.suggestionsFor(u"Open"_s, u"x"_s)),
                 (QStringList{u"a=Ouvrir un fichier (100)"_s, u"b=Ouvrez (100)"_s}));
        // The earlier copy still offers the old "Ouvrir", and nothing for b, whose value was empty
        // when it was built.
        QCOMPARE(described(before.suggestionsFor(u"Open"_s, u"x"_s)),
                 QStringList{u"a=Ouvrir (100)"_s});

        // The reference texts are rebuilt after the change; the new index uses them, so b's
        // "Open!" now scores 99 against "Open".
        tables.reference.lastEntry()->value = u"Open!"_s;
        const ReferenceTexts changedReference(tables.reference);
        const SuggestionIndex afterReference(tables.document, changedReference);
        QCOMPARE(described(afterReference.suggestionsFor(u"Open"_s, u"x"_s)),
                 (QStringList{u"a=Ouvrir un fichier (100)"_s, u"b=Ouvrez (99)"_s}));
    }
};

QTEST_GUILESS_MAIN(TestSuggestions)
#include "tst_suggestions.moc"
