/*
 * Checks diffTables, which compares two string tables key by key and returns an identical flag and
 * a list of key differences. Each difference holds the key's first entry in each table, its
 * counts, and whether its value changed, it moved, or its repeats differ. Rows fill both tables
 * with fillTable, and describe renders each difference as one line. Keys come in A's order,
 * followed by keys only B has, in B's order. entryAt walks a table to check the entry pointers
 * that a difference holds.
 */
#include "table/stringtable.h"
#include "testbytes.h"
#include "tools/tablediff.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// A key's difference as one line: what differs, the key, and its entries in A and in B. What
// differs is "-" for a key only A has, "+" for one only B has, else any of "~" (the value), ">"
// (moved) and "*" (the repeats), as "~> key 1/1".
QString describe(const KeyDifference &key)
{
    // A null inB or inA means the key is missing from that table. A key present in both gets only
    // the marks that follow.
    QString marks;
    if (!key.inB)
        marks = u"-"_s;
    else if (!key.inA)
        marks = u"+"_s;
    // The marks always appear in the order "~", ">", "*", so a key changed and moved prints as
    // "~>".
    for (const auto &[differs, mark] :
         {std::pair(key.valueDiffers(), u'~'), std::pair(key.moved, u'>'),
          std::pair(key.repeatsDiffer, u'*')}) {
        if (differs)
            marks += mark;
    }
    // The counts are the key's numbers of entries in A and in B, as in "* k 2/1".
    return marks + u' ' + key.key + u" %1/%2"_s.arg(key.countInA).arg(key.countInB);
}

QStringList describe(const TableDifferences &differences)
{
    QStringList lines;
    for (const KeyDifference &key : differences.keys)
        lines.append(describe(key));
    return lines;
}

// The entry of `table` at `number`, counting from 1.
const StringEntry *entryAt(const StringTable &table, int number)
{
    // Number 1 gives the first entry, and a number past the end gives null. A number of 0 or less
    // also gives the first entry, since the loop condition fails at once.
    const StringEntry *entry = table.firstEntry();
    while (entry && --number > 0)
        entry = table.entryAfter(entry);
    return entry;
}

} // namespace

// The differences between two tables, key by key, as diff prints them.
class TestTableDiff : public QObject
{
    Q_OBJECT

private slots:
    void diffTables_data()
    {
        QTest::addColumn<EntryList>("a");
        QTest::addColumn<EntryList>("b");
        QTest::addColumn<bool>("identical");
        QTest::addColumn<QStringList>("keys");
        const EntryList base = {{u"same"_s, u"1"_s}, {u"gone"_s, u"2"_s}, {u"changed"_s, u"3"_s}};
        // Two empty tables are identical and list no keys.
        QTest::newRow("empty tables") << EntryList() << EntryList() << true << QStringList();
        QTest::newRow("identical") << base << base << true << QStringList();
        QTest::newRow("A empty") << EntryList() << EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}}
                                 << false << QStringList{u"+ a 0/1"_s, u"+ b 0/1"_s};
        QTest::newRow("B empty") << EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}} << EntryList()
                                 << false << QStringList{u"- a 1/0"_s, u"- b 1/0"_s};
        QTest::newRow("a value changed")
            << base << EntryList{base[0], base[1], {u"changed"_s, u"33"_s}} << false
            << QStringList{u"~ changed 1/1"_s};
        // Only the key moved to the top is marked; the two keys it passes keep their order and are
        // not.
        QTest::newRow("a key moved to the top is one move")
            << base << EntryList{base[2], base[0], base[1]} << false
            << QStringList{u"> changed 1/1"_s};
        // Of two swapped keys, just "same" is marked as moved.
        QTest::newRow("two keys swapped: the first moved")
            << EntryList{base[0], base[1]} << EntryList{base[1], base[0]} << false
            << QStringList{u"> same 1/1"_s};
        // "changed" and "same" swap their relative order, and only "same" is marked; "changed"
        // shows just its new value.
        QTest::newRow("removed, changed, added; the keys kept in order do not move")
            << base << EntryList{{u"new"_s, u"9"_s}, {u"changed"_s, u"33"_s}, {u"same"_s, u"1"_s}}
            << false
            << QStringList{u"> same 1/1"_s, u"- gone 1/0"_s, u"~ changed 1/1"_s, u"+ new 0/1"_s};
        QTest::newRow("a value changed and moved")
            << base << EntryList{{u"changed"_s, u"4"_s}, base[0], base[1]} << false
            << QStringList{u"~> changed 1/1"_s};
        // Keys only B has follow A's keys in B's order: z before m.
        QTest::newRow("added keys in B's order, after A's")
            << EntryList{{u"a"_s, u"1"_s}}
            << EntryList{{u"z"_s, u"2"_s}, {u"a"_s, u"1"_s}, {u"m"_s, u"3"_s}} << false
            << QStringList{u"+ z 0/1"_s, u"+ m 0/1"_s};
        // A dropped repeat, an added repeat, and a change in a repeat's value all show as "*"
        // alone, since the first entries agree.
        QTest::newRow("a repeat in A dropped")
            << EntryList{{u"k"_s, u"1"_s}, {u"k"_s, u"2"_s}} << EntryList{{u"k"_s, u"1"_s}} << false
            << QStringList{u"* k 2/1"_s};
        QTest::newRow("a repeat added in B")
            << EntryList{{u"k"_s, u"1"_s}} << EntryList{{u"k"_s, u"1"_s}, {u"k"_s, u"2"_s}} << false
            << QStringList{u"* k 1/2"_s};
        QTest::newRow("a repeat's value changed")
            << EntryList{{u"k"_s, u"1"_s}, {u"k"_s, u"2"_s}}
            << EntryList{{u"k"_s, u"1"_s}, {u"k"_s, u"other"_s}} << false
            << QStringList{u"* k 2/2"_s};
        // k's values 1, 3, 4 stay in the same order, so how they interleave with x does not count;
        // only x's value differs.
        QTest::newRow("repeats in order but for another key")
            << EntryList{{u"k"_s, u"1"_s}, {u"x"_s, u"2"_s}, {u"k"_s, u"3"_s}, {u"k"_s, u"4"_s}}
            << EntryList{{u"k"_s, u"1"_s}, {u"k"_s, u"3"_s}, {u"x"_s, u"5"_s}, {u"k"_s, u"4"_s}}
            << false << QStringList{u"~ x 1/1"_s};
        // Only b's second value changes, from 3 to 5. a's repeats are equal though they stand
        // elsewhere.
        QTest::newRow("repeats of two keys, one changed")
            << EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"b"_s, u"3"_s}, {u"a"_s, u"4"_s}}
            << EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"a"_s, u"4"_s}, {u"b"_s, u"5"_s}}
            << false << QStringList{u"* b 2/2"_s};
        // The tables are not identical, yet no key is listed: only where the repeats stand
        // differs.
        QTest::newRow("only where repeats stand differs")
            << EntryList{{u"k"_s, u"1"_s}, {u"x"_s, u"2"_s}, {u"k"_s, u"3"_s}}
            << EntryList{{u"k"_s, u"1"_s}, {u"k"_s, u"3"_s}, {u"x"_s, u"2"_s}} << false
            << QStringList();
        QTest::newRow("a repeated key only A has")
            << EntryList{{u"k"_s, u"1"_s}, {u"k"_s, u"2"_s}} << EntryList{{u"x"_s, u"1"_s}} << false
            << QStringList{u"- k 2/0"_s, u"+ x 0/1"_s};
        QTest::newRow("a repeated key only B has")
            << EntryList{{u"x"_s, u"1"_s}}
            << EntryList{{u"x"_s, u"1"_s}, {u"k"_s, u"1"_s}, {u"k"_s, u"1"_s}, {u"k"_s, u"1"_s}}
            << false << QStringList{u"+ k 0/3"_s};
        // Keys compare case-sensitively, and the empty key is an ordinary key, printed with an
        // empty name between two spaces.
        QTest::newRow("keys that differ in case, an empty key")
            << EntryList{{u"Key"_s, u"1"_s}, {QString(), u"2"_s}}
            << EntryList{{u"key"_s, u"1"_s}, {QString(), u"3"_s}} << false
            << QStringList{u"- Key 1/0"_s, u"~  1/1"_s, u"+ key 0/1"_s};
        // Enough keys that look-ups collide and wrap around the key index.
        EntryList many;
        // 600 keys. After key.400 is removed, index 500 holds key.501, which moves to the top.
        // key.250 changes value, and key.7 gains a repeat at the end.
        for (int i = 0; i < 600; ++i)
            many.append({u"key.%1"_s.arg(i), QString::number(i)});
        EntryList manyChanged = many;
        manyChanged[250].second = u"changed"_s;
        manyChanged.removeAt(400);
        manyChanged.move(500, 0);
        manyChanged.append({u"key.new"_s, u"n"_s});
        manyChanged.append({u"key.7"_s, u"a repeat"_s});
        QTest::newRow("many keys")
            << many << manyChanged << false
            << QStringList{u"* key.7 1/2"_s, u"~ key.250 1/1"_s, u"- key.400 1/0"_s,
                           u"> key.501 1/1"_s, u"+ key.new 0/1"_s};
    }

    void diffTables()
    {
        QFETCH(EntryList, a);
        QFETCH(EntryList, b);
        QFETCH(bool, identical);
        QFETCH(QStringList, keys);
        StringTable first;
        fillTable(first, a);
        StringTable second;
        fillTable(second, b);
        // Qualified, because the slot named diffTables hides the free function.
        const TableDifferences differences = ::Quillet::diffTables(first, second);
        QCOMPARE(differences.identical, identical);
        QCOMPARE(describe(differences), keys);
    }

    // The differences name the first entry of each key in each table, where diff finds the values
    // it shows.
    void differencesPointAtTheFirstEntries()
    {
        StringTable a;
        // The differences come as k, gone, new. k's first entries are A's entry 1 and B's entry 2,
        // gone is A's entry 2, and new is B's entry 1.
        fillTable(a, {{u"k"_s, u"1"_s}, {u"gone"_s, u"2"_s}, {u"k"_s, u"3"_s}});
        StringTable b;
        fillTable(b, {{u"new"_s, u"4"_s}, {u"k"_s, u"5"_s}, {u"k"_s, u"3"_s}});
        const TableDifferences differences = ::Quillet::diffTables(a, b);
        QCOMPARE(differences.keys.size(), 3);
        QCOMPARE(differences.keys[0].inA, entryAt(a, 1));
        QCOMPARE(differences.keys[0].inB, entryAt(b, 2));
        QCOMPARE(differences.keys[1].inA, entryAt(a, 2));
        QCOMPARE(differences.keys[2].inB, entryAt(b, 1));
    }
};

QTEST_GUILESS_MAIN(TestTableDiff)
#include "tst_tablediff.moc"
