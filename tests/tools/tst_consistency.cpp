/*
 * Tests the Consistency check of a translation against a reference table. A group is either one
 * reference text given more than one translation, or different reference texts given one
 * translation. The findings rows fill both tables and compare the formatted findings. The other
 * slots check that only the Consistency check brings such a finding, and which entries
 * ConsistencyGroups reports as members of each kind.
 */
#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "testbytes.h"
#include "tools/consistencygroups.h"
#include "tools/keyindex.h"
#include "tools/translationchecks.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Each Consistency finding as "NUMBER KEY differently|alike OTHER-KEYS".
QStringList consistencyLines(const StringTable &table, const StringTable &reference)
{
    QStringList lines;
    // Runs only the Consistency check, for the text and binary formats. A finding with a reference
    // entry is one text translated differently; a finding without one is different texts
    // translated alike. The rows show that number is the entry's 1-based place in the translation
    // table and that names lists the group's other keys.
    for (const TranslationFinding &finding : checkTranslation(
             table, &reference, {textFileFormat, binaryFileFormat}, TranslationCheck::Consistency))
        lines.append(QString::number(finding.number) + u' ' + finding.entry->key +
                     (finding.reference ? u" differently "_s : u" alike "_s) +
                     finding.names.join(u','));
    return lines;
}

} // namespace

class TestConsistency : public QObject
{
    Q_OBJECT

private slots:
    void findings_data()
    {
        QTest::addColumn<EntryList>("reference");
        QTest::addColumn<EntryList>("translation");
        QTest::addColumn<QStringList>("expected");
        // Reference a, b and c share Save, and c's Sauver breaks the agreement, so one finding on
        // a, first in table order, names both b and c.
        QTest::newRow("one text translated two ways")
            << EntryList{{u"a"_s, u"Save"_s}, {u"b"_s, u"Save"_s}, {u"c"_s, u"Save"_s}}
            << EntryList{{u"a"_s, u"Enregistrer"_s},
                         {u"b"_s, u"Enregistrer"_s},
                         {u"c"_s, u"Sauver"_s}}
            << QStringList{u"1 a differently b,c"_s};
        QTest::newRow("one text translated one way")
            << EntryList{{u"a"_s, u"Save"_s}, {u"b"_s, u"Save"_s}}
            << EntryList{{u"a"_s, u"Enregistrer"_s}, {u"b"_s, u"Enregistrer"_s}} << QStringList();
        // Leading and trailing white space, U+00A0 and the newline included, is trimmed before
        // comparing.
        QTest::newRow("white space at the ends does not count")
            << EntryList{{u"a"_s, u"Save all"_s}, {u"b"_s, u" Save all\n"_s}}
            << EntryList{{u"a"_s, u"Tout enregistrer"_s}, {u"b"_s, u"\u00A0Tout enregistrer\n"_s}}
            << QStringList();
        QTest::newRow("white space inside counts")
            << EntryList{{u"a"_s, u"Save all"_s}, {u"b"_s, u"Save all"_s}}
            << EntryList{{u"a"_s, u"Tout enregistrer"_s}, {u"b"_s, u"Tout\nenregistrer"_s}}
            << QStringList{u"1 a differently b"_s};
        // Where the single & access key sits makes no difference.
        QTest::newRow("access keys moved do not count")
            << EntryList{{u"a"_s, u"&Open"_s}, {u"b"_s, u"&Open"_s}}
            << EntryList{{u"a"_s, u"\u00D6&ffnen"_s}, {u"b"_s, u"&\u00D6ffnen"_s}} << QStringList();
        // && is a literal ampersand, not an access key, so it is kept and the two translations
        // differ.
        QTest::newRow("a doubled ampersand is a sign")
            << EntryList{{u"a"_s, u"Tom and Jerry"_s}, {u"b"_s, u"Tom and Jerry"_s}}
            << EntryList{{u"a"_s, u"Tom && Jerry"_s}, {u"b"_s, u"Tom Jerry"_s}}
            << QStringList{u"1 a differently b"_s};
        QTest::newRow("case counts in translations")
            << EntryList{{u"a"_s, u"Open"_s}, {u"b"_s, u"Open"_s}}
            << EntryList{{u"a"_s, u"Ouvrir"_s}, {u"b"_s, u"ouvrir"_s}}
            << QStringList{u"1 a differently b"_s};
        // Close and Shut both become Fermer, and x takes no part, so the finding is on a at place
        // 2.
        QTest::newRow("two texts translated alike")
            << EntryList{{u"x"_s, u"Quit"_s}, {u"a"_s, u"Close"_s}, {u"b"_s, u"Shut"_s}}
            << EntryList{{u"x"_s, u"Quitter"_s}, {u"a"_s, u"Fermer"_s}, {u"b"_s, u"Fermer"_s}}
            << QStringList{u"2 a alike b"_s};
        // Reference texts are compared without regard to case, so Open and OPEN are one text
        // translated one way; as two texts they would be reported as translated alike.
        QTest::newRow("reference texts apart only in case are one text")
            << EntryList{{u"a"_s, u"Open"_s}, {u"b"_s, u"OPEN"_s}}
            << EntryList{{u"a"_s, u"Ouvrir"_s}, {u"b"_s, u"Ouvrir"_s}} << QStringList();
        // Findings follow translation table order: d at place 1 first, then both of a's findings,
        // here differently before alike.
        QTest::newRow("both kinds from one entry, in table order")
            << EntryList{{u"a"_s, u"Close"_s},
                         {u"b"_s, u"Close"_s},
                         {u"c"_s, u"Shut"_s},
                         {u"d"_s, u"Save"_s},
                         {u"e"_s, u"Save"_s}}
            << EntryList{{u"d"_s, u"Enregistrer"_s},
                         {u"a"_s, u"Fermer"_s},
                         {u"b"_s, u"Clore"_s},
                         {u"c"_s, u"Fermer"_s},
                         {u"e"_s, u"Sauver"_s}}
            << QStringList{u"1 d differently e"_s, u"2 a differently b"_s, u"2 a alike c"_s};
        // Only translations take part: an empty or untranslated value, a later entry of a key
        // and a key the reference lacks are no other translation.
        QTest::newRow("untranslated entries left out")
            << EntryList{{u"a"_s, u"Save"_s}, {u"b"_s, u"Save"_s}, {u"c"_s, u"Save"_s}}
            << EntryList{{u"a"_s, u"Enregistrer"_s},
                         {u"b"_s, QString()},
                         {u"c"_s, u"Save"_s},
                         {u"a"_s, u"Sauver"_s},
                         {u"z"_s, u"Sauver"_s}}
            << QStringList();
        // The reference's later b entry, Keep, is ignored, so a and b both stand for Save and
        // their translations differ.
        QTest::newRow("the reference's first entry of a key counts")
            << EntryList{{u"a"_s, u"Save"_s}, {u"b"_s, u"Save"_s}, {u"b"_s, u"Keep"_s}}
            << EntryList{{u"a"_s, u"Enregistrer"_s}, {u"b"_s, u"Garder"_s}}
            << QStringList{u"1 a differently b"_s};
    }

    void findings()
    {
        QFETCH(EntryList, reference);
        QFETCH(EntryList, translation);
        QFETCH(QStringList, expected);
        StringTable referenceTable;
        fillTable(referenceTable, reference);
        StringTable table;
        fillTable(table, translation);
        QCOMPARE(consistencyLines(table, referenceTable), expected);
    }

    // The finding of one reference text names its entry, and only the kind asked for brings it.
    void findingOfGroup()
    {
        StringTable reference;
        fillTable(reference, {{u"a"_s, u"Save"_s}, {u"b"_s, u"Save"_s}});
        StringTable table;
        fillTable(table, {{u"a"_s, u"Enregistrer"_s}, {u"b"_s, u"Sauver"_s}});
        // With the default checks, this pair yields exactly one finding.
        const QList<TranslationFinding> found =
            checkTranslation(table, &reference, {textFileFormat, binaryFileFormat});
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.front().check, TranslationCheck::Consistency);
        // A differently finding points at the reference entry whose text is shared.
        QCOMPARE(found.front().reference->value, u"Save"_s);
        // Every check but Consistency finds nothing here, so no other check brings this finding.
        QVERIFY(checkTranslation(table, &reference, {textFileFormat, binaryFileFormat},
                                 allTranslationChecks &
                                     ~TranslationChecks(TranslationCheck::Consistency))
                    .isEmpty());
    }

    // What the editor asks: whether an entry is in a group, and of which kind.
    void membership()
    {
        StringTable reference;
        fillTable(
            reference,
            {{u"a"_s, u"Close"_s}, {u"b"_s, u"Close"_s}, {u"c"_s, u"Shut"_s}, {u"d"_s, u"Quit"_s}});
        StringTable table;
        fillTable(table, {{u"a"_s, u"Fermer"_s},
                          {u"b"_s, u"Clore"_s},
                          {u"c"_s, u"Fermer"_s},
                          {u"d"_s, u"Quitter"_s}});
        const KeyIndex index(table);
        const KeyIndex referenceIndex(reference);
        const ConsistencyGroups groups(index, referenceIndex);
        const auto in = [&](QStringView key, ConsistencyKind kind) {
            // find turns a key into the table's entry, which is what contains takes.
            return groups.contains(index.find(key), kind);
        };
        // a is in both kinds of group: with b (Close translated two ways) and with c (Close and
        // Shut both translated Fermer).
        QVERIFY(in(u"a", ConsistencyKind::TranslatedDifferently));
        QVERIFY(in(u"a", ConsistencyKind::TranslatedAlike));
        QVERIFY(in(u"b", ConsistencyKind::TranslatedDifferently));
        QVERIFY(!in(u"b", ConsistencyKind::TranslatedAlike));
        QVERIFY(!in(u"c", ConsistencyKind::TranslatedDifferently));
        QVERIFY(in(u"c", ConsistencyKind::TranslatedAlike));
        // d's text has one translation and shares it with no other text, so d is in no group of
        // either kind.
        QVERIFY(!groups.contains(index.find(u"d")));
        // A default-built ConsistencyGroups holds no groups.
        QVERIFY(ConsistencyGroups().groups().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestConsistency)
#include "tst_consistency.moc"
