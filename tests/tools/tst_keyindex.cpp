/*
 * Tests KeyIndex by checking its answers against a plain linear walk of a StringTable's entries.
 * Each data row fills a table with fillTable and takes pointers to the entries in table order. For
 * every entry, the test checks that find, firstNumber, contains and isFirst agree with the first
 * entry of the same key and its 1-based position. It then checks that keys() lists those first
 * entries, repeats() lists the later ones tied to their key's place, and absent keys give null, 0,
 * false and -1.
 */
#include "table/stringtable.h"
#include "testbytes.h"
#include "tools/keyindex.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The entries of `table` in table order.
QList<const StringEntry *> entryPointers(const StringTable &table)
{
    // The list holds the addresses of the table's own entries, so every comparison below is by
    // identity and not by key or value.
    QList<const StringEntry *> entries;
    for (const StringEntry &entry : table.entries())
        entries.append(&entry);
    return entries;
}

// Where the first entry of `key` stands in `entries`, found by walking them; -1 when none has it.
qsizetype firstPlaceOf(const QList<const StringEntry *> &entries, QStringView key)
{
    // This is deliberately the slow reference answer, quadratic when run once per entry, which is
    // affordable at the 4000 entries of the largest row.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i]->key == key)
            return i;
    }
    // Callers in this file only pass keys taken from the list itself, so they never get -1.
    return -1;
}

} // namespace

// The key index answers what a walk of the table would.
class TestKeyIndex : public QObject
{
    Q_OBJECT

private slots:
    void keyIndexAgreesWithAWalk_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<QStringList>("absentKeys");
        // The empty QString is among the absent keys, so an empty key must not be found in a table
        // that has none.
        QTest::newRow("empty table") << EntryList() << QStringList{u"a"_s, QString()};
        QTest::newRow("one entry") << EntryList{{u"a"_s, u"1"_s}} << QStringList{u"b"_s};
        // The key "a" stands at places 0, 2 and 3, so the entries at places 2 and 3 are repeats
        // and keyCount is 2. "A" and "ab" must not match, by case or by prefix.
        QTest::newRow("a repeated key")
            << EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"a"_s, u"3"_s}, {u"a"_s, u"4"_s}}
            << QStringList{u"A"_s, u"ab"_s};
        QTest::newRow("keys that differ in case or by a prefix")
            << EntryList{{u"Key"_s, u"1"_s}, {u"key"_s, u"2"_s}, {u"key2"_s, u"3"_s}}
            << QStringList{u"KEY"_s, u"ke"_s};
        // An empty key is a real key here: its first entry is at place 0 and its repeat at place
        // 2, while a single space is a different key.
        QTest::newRow("an empty key, repeated")
            << EntryList{{QString(), u"1"_s}, {u"a"_s, u"2"_s}, {QString(), u"3"_s}}
            << QStringList{u" "_s};
        // The precomposed and the decomposed spelling are distinct keys, because firstPlaceOf
        // compares code units.
        QTest::newRow("keys beyond ASCII")
            << EntryList{{u"caf\u00e9"_s, u"1"_s}, {u"cafe\u0301"_s, u"2"_s}}
            << QStringList{u"cafe"_s};
        // Enough keys that look-ups collide and wrap around the end of the index, every third
        // one repeated further on.
        EntryList many;
        QStringList absent;
        // For each i divisible by 3, key.(i/2) is repeated, and it has already appeared. For
        // example, i=3 repeats key.1 and i=6 repeats key.3. This gives 3000 keys and 1000 repeats.
        for (int i = 0; i < 3000; ++i) {
            many.append({u"key.%1"_s.arg(i), QString::number(i)});
            if (i % 3 == 0)
                many.append({u"key.%1"_s.arg(i / 2), u"repeat"_s});
            absent.append(u"absent.%1"_s.arg(i));
        }
        QTest::newRow("many keys, some repeated") << many << absent;
    }

    void keyIndexAgreesWithAWalk()
    {
        QFETCH(EntryList, entries);
        QFETCH(QStringList, absentKeys);
        StringTable table;
        fillTable(table, entries);
        const QList<const StringEntry *> walked = entryPointers(table);
        const KeyIndex index(table);

        QList<const StringEntry *> firsts;
        QList<const StringEntry *> repeats;
        for (const StringEntry *entry : walked) {
            // The place is 0-based and firstNumber is 1-based, so a first entry at place 0 has
            // number 1.
            const qsizetype first = firstPlaceOf(walked, entry->key);
            QCOMPARE(index.find(entry->key), walked[first]);
            QCOMPARE(index.firstNumber(entry->key), int(first + 1));
            QVERIFY(index.contains(entry->key));
            // An entry is the first of its key only if it is the very entry the walk found first.
            // Sorting the entries into firsts and repeats keeps table order.
            QCOMPARE(index.isFirst(*entry), walked[first] == entry);
            (walked[first] == entry ? firsts : repeats).append(entry);
        }
        QCOMPARE(index.keyCount(), firsts.size());
        QCOMPARE(qsizetype(index.keys().size()), firsts.size());
        for (qsizetype place = 0; place < firsts.size(); ++place) {
            const KeyIndex::FirstEntry &first = index.keys()[std::size_t(place)];
            QCOMPARE(first.entry, firsts[place]);
            // In "a repeated key", "b" has number 2 and place 1: the number counts every entry,
            // while the place counts only first entries.
            QCOMPARE(first.number, int(walked.indexOf(firsts[place]) + 1));
            QCOMPARE(index.placeOf(first.entry->key), place);
        }
        QCOMPARE(qsizetype(index.repeats().size()), repeats.size());
        for (qsizetype i = 0; i < repeats.size(); ++i) {
            const KeyIndex::LaterEntry &later = index.repeats()[std::size_t(i)];
            QCOMPARE(later.entry, repeats[i]);
            // later.key is a place in keys(), not the key text. In "a repeated key", both later
            // "a" entries have key 0.
            QCOMPARE(later.key, index.placeOf(repeats[i]->key));
        }
        for (const QString &key : std::as_const(absentKeys)) {
            QVERIFY(!index.find(key));
            QCOMPARE(index.firstNumber(key), 0);
            QVERIFY(!index.contains(key));
            QCOMPARE(index.placeOf(key), -1);
        }
    }

    void indexOfNoTableFindsNothing()
    {
        // A default-constructed index has no table at all, and every query must answer as for an
        // absent key.
        const KeyIndex index;
        QVERIFY(!index.find(u"a"));
        QVERIFY(!index.contains(QString()));
        QCOMPARE(index.placeOf(u"a"), -1);
        QCOMPARE(index.keyCount(), 0);
        QVERIFY(index.keys().empty());
        QVERIFY(index.repeats().empty());
    }

    void keyIndexFindsTheFirstOfEachKey()
    {
        StringTable table;
        fillTable(table, {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"a"_s, u"3"_s}});
        const KeyIndex index(table);
        QCOMPARE(index.find(u"a")->value, u"1"_s);
        QVERIFY(!index.find(u"A"));
        // The first entry (a=1) is the first of its key, while the last entry (a=3) repeats it.
        QVERIFY(index.isFirst(*table.firstEntry()));
        QVERIFY(!index.isFirst(*table.lastEntry()));
    }
};

QTEST_GUILESS_MAIN(TestKeyIndex)
#include "tst_keyindex.moc"
