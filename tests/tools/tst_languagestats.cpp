/*
 * Tests languageStats, which compares a translation with its reference key by key. It counts the
 * entries and the translated, untranslated, empty, missing, obsolete, problematic and outdated
 * ones. Outdated entries are counted only when a ReferenceChanges between an earlier and the
 * current reference is given. Each row checks the eight counts through countsOf, then shareDone,
 * then that referenceKeys equals the number of distinct reference keys. totals adds the stats of
 * two languages with +=.
 */
#include "table/stringtable.h"
#include "testbytes.h"
#include "tools/languagestats.h"
#include "tools/referencechanges.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The counts in the order of LanguageStats' members: entries, translated, untranslated, empty,
// missing, obsolete, withProblems, outdated.
QList<int> countsOf(const LanguageStats &stats)
{
    return {stats.entries, stats.translated, stats.untranslated, stats.empty,
            stats.missing, stats.obsolete,   stats.withProblems, stats.outdated};
}

} // namespace

// How far a translation has come with its reference, key by key.
class TestLanguageStats : public QObject
{
    Q_OBJECT

private slots:
    void counts_data()
    {
        QTest::addColumn<EntryList>("translation");
        QTest::addColumn<EntryList>("reference");
        QTest::addColumn<EntryList>("earlierReference"); // empty: no changes known
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<double>("done");

        const EntryList reference{{u"a"_s, u"Open"_s}, {u"b"_s, u"Close"_s}, {u"c"_s, u"Save"_s}};
        QTest::newRow("all translated")
            << EntryList{{u"a"_s, u"Ouvrir"_s}, {u"b"_s, u"Fermer"_s}, {u"c"_s, u"Enregistrer"_s}}
            << reference << EntryList{} << QList<int>{3, 3, 0, 0, 0, 0, 0, 0} << 1.0;
        // A value equal to the reference ("Open") counts as untranslated and "" as empty, so 1 of
        // 3 reference keys is done.
        QTest::newRow("untranslated and empty")
            << EntryList{{u"a"_s, u"Open"_s}, {u"b"_s, u""_s}, {u"c"_s, u"Enregistrer"_s}}
            << reference << EntryList{} << QList<int>{3, 1, 1, 1, 0, 0, 0, 0} << 1.0 / 3;
        // When the reference value is empty too, an empty value counts as untranslated rather than
        // empty.
        QTest::newRow("both empty is untranslated")
            << EntryList{{u"a"_s, u""_s}} << EntryList{{u"a"_s, u""_s}} << EntryList{}
            << QList<int>{1, 0, 1, 0, 0, 0, 0, 0} << 0.0;
        // The reference keys b and c are missing and z is obsolete. Entries counts the
        // translation's 2 entries, while shareDone divides by the reference's 3 keys.
        QTest::newRow("missing and obsolete")
            << EntryList{{u"a"_s, u"Ouvrir"_s}, {u"z"_s, u"Zut"_s}} << reference << EntryList{}
            << QList<int>{2, 1, 0, 0, 2, 1, 0, 0} << 1.0 / 3;
        // Only the first entry of each key is compared: "Open" equals "Open", so the key is
        // untranslated although both lists have two entries.
        QTest::newRow("first entry of each key")
            << EntryList{{u"a"_s, u"Open"_s}, {u"a"_s, u"Ouvrir"_s}}
            << EntryList{{u"a"_s, u"Open"_s}, {u"a"_s, u"Open a file"_s}} << EntryList{}
            << QList<int>{2, 0, 1, 0, 0, 0, 0, 0} << 0.0;
        // Only the placeholder that "Ouvrir" lacks is a problem; the space before the colon and
        // the shortened "Enr." are not.
        QTest::newRow("problems")
            << EntryList{{u"a"_s, u"Ouvrir"_s}, {u"b"_s, u"Fermer :"_s}, {u"c"_s, u"&Enr."_s}}
            << EntryList{{u"a"_s, u"Open %1"_s}, {u"b"_s, u"Close:"_s}, {u"c"_s, u"&Save."_s}}
            << EntryList{} << QList<int>{3, 3, 0, 0, 0, 0, 1, 0} << 1.0;
        QTest::newRow("an empty value is no problem")
            << EntryList{{u"a"_s, u""_s}} << EntryList{{u"a"_s, u"%1 files"_s}} << EntryList{}
            << QList<int>{1, 0, 0, 1, 0, 0, 0, 0} << 0.0;
        // Keys are matched across Unicode normalization, so the decomposed "café" translates the
        // precomposed one, b is missing and z is obsolete: 1 done of 2.
        QTest::newRow("key in another normalization")
            << EntryList{{u"cafe\u0301"_s, u"Caf\u00E9"_s}, {u"z"_s, u"Zut"_s}}
            << EntryList{{u"caf\u00E9"_s, u"Coffee"_s}, {u"b"_s, u"Close"_s}} << EntryList{}
            << QList<int>{2, 1, 0, 0, 1, 1, 0, 0} << 0.5;
        // With no reference keys, shareDone is 1.0 rather than a division by zero.
        QTest::newRow("empty reference")
            << EntryList{{u"z"_s, u"Zut"_s}} << EntryList{} << EntryList{}
            << QList<int>{1, 0, 0, 0, 0, 1, 0, 0} << 1.0;

        const EntryList earlier{{u"a"_s, u"Open"_s}, {u"b"_s, u"Close"_s}, {u"c"_s, u"Sav"_s}};
        const EntryList current{{u"a"_s, u"Open %1"_s}, {u"b"_s, u"Close"_s}, {u"c"_s, u"Save"_s}};
        // Both a and c changed since the earlier reference. They count as outdated and not as
        // translated, a also counts as a problem for its missing %1, and only b counts as
        // translated.
        QTest::newRow("outdated") << EntryList{{u"a"_s, u"Ouvrir"_s},
                                               {u"b"_s, u"Fermer"_s},
                                               {u"c"_s, u"Enreg"_s}}
                                  << current << earlier << QList<int>{3, 1, 0, 0, 0, 0, 1, 2}
                                  << 1.0 / 3;
        // A value equal to the reference, or an empty one, is not counted as outdated.
        QTest::newRow("outdated but untranslated or empty")
            << EntryList{{u"a"_s, u"Open %1"_s}, {u"c"_s, u""_s}} << current << earlier
            << QList<int>{2, 0, 1, 1, 1, 0, 0, 0} << 0.0;
        QTest::newRow("outdated through another normalization")
            << EntryList{{u"cafe\u0301"_s, u"Caf\u00E9"_s}}
            << EntryList{{u"caf\u00E9"_s, u"Coffee!"_s}} << EntryList{{u"caf\u00E9"_s, u"Coffee"_s}}
            << QList<int>{1, 0, 0, 0, 0, 0, 1, 1} << 0.0;
    }

    void counts()
    {
        QFETCH(EntryList, translation);
        QFETCH(EntryList, reference);
        QFETCH(EntryList, earlierReference);
        QFETCH(QList<int>, counts);
        QFETCH(double, done);

        StringTable translated;
        StringTable current;
        StringTable earlier;
        fillTable(translated, translation);
        fillTable(current, reference);
        fillTable(earlier, earlierReference);
        const ReferenceChanges changes(earlier, current);
        const LanguageStats stats =
            languageStats(translated, current, earlierReference.isEmpty() ? nullptr : &changes);
        QCOMPARE(countsOf(stats), counts);
        QCOMPARE(stats.shareDone(), done);
        QSet<QString> keys;
        for (const auto &[key, value] : reference)
            keys.insert(key);
        // A repeated reference key is counted once, so the row "first entry of each key" has 1
        // reference key.
        QCOMPARE(stats.referenceKeys(), keys.size());
    }

    // The total of several languages: each count summed, the share of all their reference keys.
    void totals()
    {
        StringTable reference;
        StringTable french;
        StringTable german;
        fillTable(reference, {{u"a"_s, u"Open"_s}, {u"b"_s, u"Close"_s}});
        fillTable(french, {{u"a"_s, u"Ouvrir"_s}, {u"b"_s, u"Fermer"_s}});
        fillTable(german, {{u"a"_s, u"Open"_s}});
        LanguageStats total;
        total += languageStats(french, reference);
        total += languageStats(german, reference);
        // French gives 2 translated and German gives 1 untranslated and 1 missing (b), so the
        // totals are 3 entries, 2 translated, 1 untranslated and 1 missing.
        QCOMPARE(countsOf(total), (QList<int>{3, 2, 1, 0, 1, 0, 0, 0}));
        // The share is 2 translated out of 2 + 2 reference keys.
        QCOMPARE(total.shareDone(), 0.5);
    }
};

QTEST_GUILESS_MAIN(TestLanguageStats)
#include "tst_languagestats.moc"
