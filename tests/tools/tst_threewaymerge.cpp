/*
 * Tests mergeThreeWay, which merges two tables made from one base into a result table and returns
 * the conflicts it could not settle. Each row gives base, ours and theirs as entry lists;
 * fillTable turns them into StringTables, and the slot compares entriesOf(result) with the
 * expected list. It also compares each conflict, rendered by shown as one line, with the expected
 * lines in order. The result table starts with an unrelated entry, so each row also checks that
 * nothing from before the merge survives.
 */
#include "table/stringtable.h"
#include "testbytes.h"
#include "tools/threewaymerge.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// A present value goes in quotes and an absent one is written as -, so an empty value and a
// missing entry stay apart.
QString shown(const std::optional<QString> &value)
{
    return value ? u"\""_s + *value + u"\""_s : u"-"_s;
}

// A conflict as one line, "key#occurrence: base | ours | theirs", with "-" for an absent entry.
QString shown(const MergeConflict &conflict)
{
    // The occurrence counts from 1 among entries with the same key, so the second a shows as a#2.
    return conflict.key + u"#"_s + QString::number(conflict.occurrence) + u": "_s +
           shown(conflict.base) + u" | "_s + shown(conflict.ours) + u" | "_s +
           shown(conflict.theirs);
}

} // namespace

// What a merge of two tables made from one base keeps, where it puts what was added, and which
// changes it cannot bring together.
class TestThreeWayMerge : public QObject
{
    Q_OBJECT

private slots:
    void merge_data()
    {
        QTest::addColumn<EntryList>("base");
        QTest::addColumn<EntryList>("ours");
        QTest::addColumn<EntryList>("theirs");
        QTest::addColumn<EntryList>("merged");
        QTest::addColumn<QStringList>("conflicts");

        // Shared lists: b changed one way, b changed another way, and b removed. Most rows pair
        // them with abc as base.
        const EntryList abc{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}};
        const EntryList bChanged{{u"a"_s, u"1"_s}, {u"b"_s, u"two"_s}, {u"c"_s, u"3"_s}};
        const EntryList bOther{{u"a"_s, u"1"_s}, {u"b"_s, u"deux"_s}, {u"c"_s, u"3"_s}};
        const EntryList bRemoved{{u"a"_s, u"1"_s}, {u"c"_s, u"3"_s}};

        QTest::newRow("unchanged") << abc << abc << abc << abc << QStringList{};
        QTest::newRow("changed in ours only")
            << abc << bChanged << abc << bChanged << QStringList{};
        QTest::newRow("changed in theirs only")
            << abc << abc << bChanged << bChanged << QStringList{};
        QTest::newRow("changes to different keys")
            << abc << bChanged << EntryList{{u"a"_s, u"one"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}}
            << EntryList{{u"a"_s, u"one"_s}, {u"b"_s, u"two"_s}, {u"c"_s, u"3"_s}} << QStringList{};
        QTest::newRow("changed alike on both sides")
            << abc << bChanged << bChanged << bChanged << QStringList{};
        // Both sides changed b differently. The result keeps ours's value, and the conflict shows
        // base, ours and theirs.
        QTest::newRow("changed differently on both sides")
            << abc << bChanged << bOther << bChanged
            << QStringList{u"b#1: \"2\" | \"two\" | \"deux\""_s};
        QTest::newRow("removed in theirs, unchanged in ours")
            << abc << abc << bRemoved << bRemoved << QStringList{};
        QTest::newRow("removed in ours, unchanged in theirs")
            << abc << bRemoved << abc << bRemoved << QStringList{};
        QTest::newRow("removed on both sides")
            << abc << bRemoved << bRemoved << bRemoved << QStringList{};
        // A removal against a change conflicts, and the result keeps ours's side, here the change.
        QTest::newRow("removed in theirs, changed in ours")
            << abc << bChanged << bRemoved << bChanged
            << QStringList{u"b#1: \"2\" | \"two\" | -"_s};
        // Here ours's side is the removal, so b is gone from the result while the conflict still
        // lists theirs's value.
        QTest::newRow("removed in ours, changed in theirs")
            << abc << bRemoved << bChanged << bRemoved
            << QStringList{u"b#1: \"2\" | - | \"two\""_s};
        // Each side's new entries go after the entry that comes before them on that side. y had
        // none, so it goes first, and z1 and z2 keep their order after b.
        QTest::newRow("added on both sides, each after its neighbour")
            << abc
            << EntryList{{u"a"_s, u"1"_s}, {u"x"_s, u"X"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}}
            << EntryList{{u"y"_s, u"Y"_s},  {u"a"_s, u"1"_s},  {u"b"_s, u"2"_s},
                         {u"z1"_s, u"Z"_s}, {u"z2"_s, u"Z"_s}, {u"c"_s, u"3"_s}}
            << EntryList{{u"y"_s, u"Y"_s},  {u"a"_s, u"1"_s},  {u"x"_s, u"X"_s}, {u"b"_s, u"2"_s},
                         {u"z1"_s, u"Z"_s}, {u"z2"_s, u"Z"_s}, {u"c"_s, u"3"_s}}
            << QStringList{};
        // When both sides add after the same entry, ours's additions come first.
        QTest::newRow("added after the same entry: ours first")
            << abc
            << EntryList{{u"a"_s, u"1"_s}, {u"x"_s, u"X"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"y"_s, u"Y"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}}
            << EntryList{{u"a"_s, u"1"_s},
                         {u"x"_s, u"X"_s},
                         {u"y"_s, u"Y"_s},
                         {u"b"_s, u"2"_s},
                         {u"c"_s, u"3"_s}}
            << QStringList{};
        // Theirs's y followed b, which ours removed, so y lands where b was, after a.
        QTest::newRow("added after an entry ours removed")
            << abc << bRemoved
            << EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"y"_s, u"Y"_s}, {u"c"_s, u"3"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"y"_s, u"Y"_s}, {u"c"_s, u"3"_s}} << QStringList{};
        // The same key added with the same value on both sides is one entry, not a conflict.
        // Theirs left c unchanged, so ours's removal of c stands.
        QTest::newRow("added alike on both sides")
            << abc << EntryList{{u"a"_s, u"1"_s}, {u"n"_s, u"N"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"n"_s, u"N"_s}, {u"c"_s, u"3"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"n"_s, u"N"_s}} << QStringList{};
        // The same new key with different values conflicts, with - for the absent base, and ours's
        // value is kept.
        QTest::newRow("added differently on both sides")
            << abc << EntryList{{u"a"_s, u"1"_s}, {u"n"_s, u"N"_s}}
            << EntryList{{u"n"_s, u"M"_s}, {u"a"_s, u"1"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"n"_s, u"N"_s}}
            << QStringList{u"n#1: - | \"N\" | \"M\""_s};
        // The result follows ours's order even though theirs moved the entries.
        QTest::newRow("moved in theirs: ours's order stays")
            << abc << abc << EntryList{{u"c"_s, u"3"_s}, {u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}} << abc
            << QStringList{};
        // Repeated keys pair by occurrence: first a with first a, second with second. Theirs's
        // third a has no base partner, so it is an addition.
        QTest::newRow("repeated keys by occurrence")
            << EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"a"_s, u"3"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"a"_s, u"three"_s}}
            << EntryList{{u"a"_s, u"one"_s}, {u"b"_s, u"2"_s}, {u"a"_s, u"3"_s}, {u"a"_s, u"new"_s}}
            << EntryList{{u"a"_s, u"one"_s},
                         {u"b"_s, u"2"_s},
                         {u"a"_s, u"three"_s},
                         {u"a"_s, u"new"_s}}
            << QStringList{};
        // Only the second occurrence changed on both sides, so the conflict names a#2.
        QTest::newRow("repeated key changed on both sides")
            << EntryList{{u"a"_s, u"1"_s}, {u"a"_s, u"2"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"a"_s, u"x"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"a"_s, u"y"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"a"_s, u"x"_s}}
            << QStringList{u"a#2: \"2\" | \"x\" | \"y\""_s};
        // With an empty base every entry is an addition. Equal ones merge, and b's two values
        // conflict with ours's 2 kept.
        QTest::newRow("empty base")
            << EntryList{} << EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"c"_s, u"3"_s}, {u"b"_s, u"two"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"c"_s, u"3"_s}, {u"b"_s, u"2"_s}}
            << QStringList{u"b#1: - | \"2\" | \"two\""_s};
        // Conflicts come in ours's order and then theirs's. b, which ours removed, comes last.
        QTest::newRow("conflicts in ours's order, then theirs's")
            << abc << EntryList{{u"c"_s, u"three"_s}, {u"a"_s, u"one"_s}}
            << EntryList{{u"a"_s, u"uno"_s}, {u"b"_s, u"dos"_s}, {u"c"_s, u"tres"_s}}
            << EntryList{{u"c"_s, u"three"_s}, {u"a"_s, u"one"_s}}
            << QStringList{u"c#1: \"3\" | \"three\" | \"tres\""_s,
                           u"a#1: \"1\" | \"one\" | \"uno\""_s, u"b#1: \"2\" | - | \"dos\""_s};
    }

    void merge()
    {
        QFETCH(EntryList, base);
        QFETCH(EntryList, ours);
        QFETCH(EntryList, theirs);
        QFETCH(EntryList, merged);
        QFETCH(QStringList, conflicts);

        StringTable baseTable;
        StringTable oursTable;
        StringTable theirsTable;
        fillTable(baseTable, base);
        fillTable(oursTable, ours);
        fillTable(theirsTable, theirs);
        StringTable result;
        // This entry appears in none of the three tables, and no expected list contains it, so the
        // merge must not leave it in the result.
        fillTable(result, {{u"left over"_s, u"from before"_s}});
        QStringList found;
        // mergeThreeWay writes the merged entries into result and returns the conflicts in the
        // order the rows expect.
        for (const MergeConflict &conflict :
             mergeThreeWay(baseTable, oursTable, theirsTable, result))
            found.append(shown(conflict));
        QCOMPARE(entriesOf(result), merged);
        QCOMPARE(found, conflicts);
    }
};

// This sets up the same kind of runner without a GUI for this class, and the .moc include supplies
// its meta-object code.
QTEST_GUILESS_MAIN(TestThreeWayMerge)
#include "tst_threewaymerge.moc"
