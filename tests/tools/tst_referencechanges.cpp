/*
 * Tests ReferenceChanges, built from an earlier and a current reference table. earlierValue gives
 * a key's earlier reference value when that value changed, or null otherwise. isOutdated says
 * whether a translation value predates the change. An earlier translation, set with
 * setEarlierTranslation, narrows outdated entries to those whose value still equals the earlier
 * translation. A default-constructed object is empty and reports nothing.
 */
#include "table/stringtable.h"
#include "testbytes.h"
#include "tools/referencechanges.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

// Which translations a change of the reference leaves outdated.
class TestReferenceChanges : public QObject
{
    Q_OBJECT

private slots:
    void outdatedEntries_data()
    {
        QTest::addColumn<EntryList>("earlierReference");
        QTest::addColumn<EntryList>("reference");
        QTest::addColumn<EntryList>("earlierTranslation"); // empty: not known
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The "-" is compared against the text shown when earlierValue returns null.
        QTest::addColumn<QString>("earlierValue"); // "-": no change recorded
        QTest::addColumn<bool>("outdated");

        const EntryList before{{u"a"_s, u"Open"_s}, {u"b"_s, u"Close"_s}};
        const EntryList after{{u"a"_s, u"Open file"_s}, {u"b"_s, u"Close"_s}, {u"c"_s, u"New"_s}};
        QTest::newRow("changed") << before << after << EntryList{} << u"a"_s << u"Ouvrir"_s
                                 << u"Open"_s << true;
        QTest::newRow("unchanged")
            << before << after << EntryList{} << u"b"_s << u"Fermer"_s << u"-"_s << false;
        // Keys added or removed between the two references record no earlier value and are never
        // outdated.
        QTest::newRow("new key is not a change")
            << before << after << EntryList{} << u"c"_s << u""_s << u"-"_s << false;
        QTest::newRow("removed key is not a change")
            << before << EntryList{{u"b"_s, u"Close"_s}} << EntryList{} << u"a"_s << u"Ouvrir"_s
            << u"-"_s << false;
        // The translation still equals the earlier translation of a changed key, so it is
        // outdated.
        QTest::newRow("translation unchanged since")
            << before << after << EntryList{{u"a"_s, u"Ouvrir"_s}} << u"a"_s << u"Ouvrir"_s
            << u"Open"_s << true;
        // The translation changed since the earlier translation, so it is taken to follow the new
        // reference.
        QTest::newRow("translation followed the reference")
            << before << after << EntryList{{u"a"_s, u"Ouvrir"_s}} << u"a"_s
            << u"Ouvrir le fichier"_s << u"Open"_s << false;
        // The earlier translation has no entry for a, so the current one cannot predate the
        // change.
        QTest::newRow("translation made after the earlier one")
            << before << after << EntryList{{u"b"_s, u"Fermer"_s}} << u"a"_s << u"Ouvrir"_s
            << u"Open"_s << false;
        // Only the first entry of each key is compared: the first value "Open" became "Open file",
        // so the key counts as changed.
        QTest::newRow("first entry of a repeated key")
            << EntryList{{u"a"_s, u"Open"_s}, {u"a"_s, u"Open file"_s}}
            << EntryList{{u"a"_s, u"Open file"_s}, {u"a"_s, u"Open"_s}} << EntryList{} << u"a"_s
            << u"x"_s << u"Open"_s << true;
        // Values are compared exactly, so a change of case alone is a change.
        QTest::newRow("case counts")
            << EntryList{{u"a"_s, u"open"_s}} << EntryList{{u"a"_s, u"Open"_s}} << EntryList{}
            << u"a"_s << u"x"_s << u"open"_s << true;
    }

    void outdatedEntries()
    {
        QFETCH(EntryList, earlierReference);
        QFETCH(EntryList, reference);
        QFETCH(EntryList, earlierTranslation);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, earlierValue);
        QFETCH(bool, outdated);

        StringTable before;
        StringTable after;
        fillTable(before, earlierReference);
        fillTable(after, reference);
        ReferenceChanges changes(before, after);
        if (!earlierTranslation.isEmpty()) {
            StringTable translation;
            fillTable(translation, earlierTranslation);
            changes.setEarlierTranslation(translation);
        }
        const QString *recorded = changes.earlierValue(key);
        // A null result is turned into "-" so it can be compared with the data column.
        QCOMPARE(recorded ? *recorded : u"-"_s, earlierValue);
        QCOMPARE(changes.isOutdated(key, value), outdated);
    }

    void noEarlierReferenceChangesNothing()
    {
        const ReferenceChanges none;
        QVERIFY(none.isEmpty());
        QVERIFY(!none.isOutdated(u"a", u"x"));
        QCOMPARE(none.earlierValue(u"a"), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestReferenceChanges)
#include "tst_referencechanges.moc"
