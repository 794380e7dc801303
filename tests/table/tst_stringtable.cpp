/*
 * Tests StringTable, a list of entries with a cursor that is either on an entry or, when null,
 * before the first entry. The slots check where next, insertAfterCursor, removeCurrent,
 * swapEntries and relink leave the cursor, the first and last entries and the size. They also
 * check that entries keep their addresses. Forward order is read with tableKeys and backward order
 * with keysBackwardsEmptying, so each result checks both the forward and the back links.
 */
#include "table/stringtable.h"
#include "testfixtures.h"

#include <QTest>

#include <vector>

using namespace Quillet;

namespace {

// Builds a table with keys "0", "1", ... and returns its entries in order.
QList<StringEntry *> makeTable(StringTable &table, int size)
{
    QList<StringEntry *> entries;
    for (int i = 0; i < size; ++i) {
        // Each insert leaves the new entry current, so the next one follows it: keys come out "0",
        // "1", ... in order, with the cursor on the last.
        entries.append(table.insertAfterCursor());
        entries.last()->key = QString::number(i);
    }
    return entries;
}

// Follows the back links from the last entry by removing it over and over (removal makes the
// predecessor current), so a broken back link shows up. Empties the table.
QString keysBackwardsEmptying(StringTable &table)
{
    QString keys;
    table.setCurrent(table.lastEntry());
    while (const StringEntry *entry = table.currentEntry()) {
        // Prepending makes the result read first to last, so it compares directly with tableKeys.
        keys.prepend(entry->key);
        table.removeCurrent();
    }
    return keys;
}

} // namespace

class TestStringTable : public QObject
{
    Q_OBJECT

private slots:
    void newTableIsEmpty()
    {
        StringTable table;
        QCOMPARE(table.size(), 0);
        QCOMPARE(table.next(), nullptr);
        QCOMPARE(table.currentEntry(), nullptr);
        StringEntry *only = table.insertAfterCursor();
        QVERIFY(only->key.isEmpty() && only->value.isEmpty());
        QCOMPARE(table.size(), 1);
        QCOMPARE(table.firstEntry(), only);
        QCOMPARE(table.lastEntry(), only);
    }

    void nextStopsOnLastEntry()
    {
        StringTable table;
        const auto entries = makeTable(table, 3);
        table.rewind();
        QCOMPARE(table.next(), entries[0]);
        QCOMPARE(table.next(), entries[1]);
        QCOMPARE(table.next(), entries[2]);
        QCOMPARE(table.next(), nullptr);
        // A next that finds nothing leaves the cursor on the last entry rather than moving it past
        // the end.
        QCOMPARE(table.currentEntry(), entries[2]);
        QCOMPARE(table.next(), nullptr); // never wraps around
        // A walk to the end makes the next insert an append.
        table.insertAfterCursor()->key = QStringLiteral("3");
        QCOMPARE(tableKeys(table), QStringLiteral("0123"));
        QCOMPARE(table.size(), 4);
    }

    void entriesWalkInOrderWithoutMovingTheCursor_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("cursorAt"); // -1: before the first
        QTest::newRow("empty table") << 0 << -1;
        QTest::newRow("cursor before the first") << 3 << -1;
        QTest::newRow("cursor in the middle") << 3 << 1;
        QTest::newRow("one entry, cursor on it") << 1 << 0;
    }

    void entriesWalkInOrderWithoutMovingTheCursor()
    {
        // The iterator has to model a forward iterator, so that entries() works with range-for and
        // the standard algorithms; otherwise the test does not compile.
        static_assert(std::forward_iterator<StringTable::ConstIterator>);
        QFETCH(int, size);
        QFETCH(int, cursorAt);
        StringTable table;
        const auto entries = makeTable(table, size);
        StringEntry *cursor = cursorAt >= 0 ? entries[cursorAt] : nullptr;
        table.setCurrent(cursor);
        // Going through a const reference makes range-for use the const entries(), which must
        // leave the cursor where it was.
        const StringTable &readOnly = table;
        QList<const StringEntry *> walked;
        for (const StringEntry &entry : readOnly.entries())
            walked.append(&entry);
        QCOMPARE(walked, QList<const StringEntry *>(entries.cbegin(), entries.cend()));
        QCOMPARE(table.currentEntry(), cursor);
    }

    void insertsAfterCursorFormOneBlock()
    {
        StringTable table;
        const auto entries = makeTable(table, 3);
        table.setCurrent(entries[0]);
        table.insertAfterCursor()->key = QStringLiteral("a");
        table.insertAfterCursor()->key = QStringLiteral("b");
        // With the cursor on 0, a goes after 0 and becomes current, so b goes after a: the result
        // is 0ab12, not 0ba12.
        QCOMPARE(tableKeys(table), QStringLiteral("0ab12"));
        table.rewind();
        // After rewind the cursor is before the first entry, so the insert puts f at the front.
        table.insertAfterCursor()->key = QStringLiteral("f");
        QCOMPARE(tableKeys(table), QStringLiteral("f0ab12"));
        QCOMPARE(keysBackwardsEmptying(table), QStringLiteral("f0ab12"));
    }

    void removeCurrentMovesCursorBack()
    {
        StringTable table;
        const auto entries = makeTable(table, 3);
        table.setCurrent(entries[1]);
        table.removeCurrent();
        // Removing 1 makes its predecessor 0 current, so next still reaches 2.
        QCOMPARE(table.currentEntry(), entries[0]);
        QCOMPARE(table.next(), entries[2]); // removing while walking skips nothing
        QCOMPARE(table.size(), 2);
    }

    void removingFirstLeavesCursorBeforeFirst()
    {
        StringTable table;
        const auto entries = makeTable(table, 3);
        table.setCurrent(entries[0]);
        table.removeCurrent();
        // With no predecessor the cursor goes before the first entry, and an insert there becomes
        // the new first entry.
        QCOMPARE(table.currentEntry(), nullptr);
        QCOMPARE(table.firstEntry(), entries[1]);
        table.insertAfterCursor()->key = QStringLiteral("n");
        QCOMPARE(tableKeys(table), QStringLiteral("n12"));

        StringTable other;
        const auto more = makeTable(other, 2);
        other.setCurrent(more[0]);
        other.removeCurrent();
        QCOMPARE(other.next(), more[1]); // next instead returns the new first entry
    }

    void removeBeforeFirstDoesNothing()
    {
        StringTable table;
        makeTable(table, 2);
        table.rewind();
        table.removeCurrent();
        QCOMPARE(table.size(), 2);
        QCOMPARE(tableKeys(table), QStringLiteral("01"));
    }

    void removingLastUpdatesLast()
    {
        StringTable table;
        const auto entries = makeTable(table, 2);
        // makeTable leaves the cursor on the last entry, so this call removes "1" and the second
        // removes "0".
        table.removeCurrent();
        QCOMPARE(table.lastEntry(), entries[0]);
        table.removeCurrent();
        QCOMPARE(table.lastEntry(), nullptr);
        QCOMPARE(table.firstEntry(), nullptr);
        QCOMPARE(table.size(), 0);
    }

    void swapEntries_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("expected");
        // Each row swaps entries[a] and entries[b] of a table keyed 0, 1, ...: swapping 1 and 6 of
        // eight gives 06234517. Neighbours, ends and both argument orders get their own rows
        // because each one rewires different links.
        QTest::newRow("entry with itself") << 3 << 1 << 1 << QStringLiteral("012");
        QTest::newRow("neighbours in order") << 4 << 1 << 2 << QStringLiteral("0213");
        QTest::newRow("neighbours reversed") << 4 << 2 << 1 << QStringLiteral("0213");
        QTest::newRow("first and second") << 3 << 0 << 1 << QStringLiteral("102");
        QTest::newRow("last two") << 3 << 2 << 1 << QStringLiteral("021");
        QTest::newRow("only two") << 2 << 1 << 0 << QStringLiteral("10");
        QTest::newRow("first and last") << 5 << 0 << 4 << QStringLiteral("41230");
        QTest::newRow("last and first") << 5 << 4 << 0 << QStringLiteral("41230");
        QTest::newRow("far apart") << 8 << 1 << 6 << QStringLiteral("06234517");
        QTest::newRow("one between") << 4 << 3 << 1 << QStringLiteral("0321");
    }

    void swapEntries()
    {
        QFETCH(int, size);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, expected);
        // Every cursor place is tried, from before the first (-1) to the last entry, so each row
        // runs size + 1 times.
        for (int cursorAt = -1; cursorAt < size; ++cursorAt) {
            StringTable table;
            const auto entries = makeTable(table, size);
            StringEntry *cursor = cursorAt < 0 ? nullptr : entries[cursorAt];
            table.setCurrent(cursor);
            table.swapEntries(entries[a], entries[b]);
            // The cursor stays on the same entry, which may now stand somewhere else.
            QCOMPARE(table.currentEntry(), cursor);
            QCOMPARE(table.firstEntry()->key, expected.left(1));
            QCOMPARE(table.lastEntry()->key, expected.right(1));
            QCOMPARE(table.size(), size);
            // next continues from the cursor's entry at its new place.
            if (cursor) {
                // Keys are single digits here, so a key's index in `expected` is the entry's new
                // place: in "first and last" with the cursor on entry 0, expected 41230 puts "0"
                // last, and next returns null.
                const qsizetype place = expected.indexOf(cursor->key);
                StringEntry *following = table.next();
                if (place + 1 < size)
                    QCOMPARE(following->key, expected.mid(place + 1, 1));
                else
                    QCOMPARE(following, nullptr);
            }
            QCOMPARE(tableKeys(table), expected);
            QCOMPARE(keysBackwardsEmptying(table), expected);
        }
    }

    void entriesKeepTheirIdentity()
    {
        StringTable table;
        const auto entries = makeTable(table, 6);
        // Swap, removal, insert and relink in turn: 012345 becomes 512340, then 51340, then 51N340
        // with the new entry N after 1.
        table.swapEntries(entries[0], entries[5]);
        table.setCurrent(entries[2]);
        table.removeCurrent();
        table.insertAfterCursor();
        std::vector<StringEntry *> reversed;
        table.rewind();
        while (StringEntry *entry = table.next())
            reversed.insert(reversed.begin(), entry);
        table.relink(reversed);
        QSet<StringEntry *> seen;
        table.rewind();
        while (StringEntry *entry = table.next())
            seen.insert(entry);
        QSet<StringEntry *> survivors = {entries[0], entries[1], entries[3], entries[4],
                                         entries[5]};
        // Every surviving original pointer was seen, and with six seen in all the sixth can only
        // be the inserted entry.
        QVERIFY(survivors.subtract(seen).isEmpty());
        QCOMPARE(seen.size(), 6);
    }

    void duplicateKeysCoexist()
    {
        StringTable table;
        fillTable(table, {{QStringLiteral("k"), QStringLiteral("1")},
                          {QStringLiteral("k"), QStringLiteral("2")}});
        QCOMPARE(table.size(), 2);
        // Both entries of key k are kept, the later one with its own value.
        QCOMPARE(entriesOf(table).at(1).second, QStringLiteral("2"));
    }

    void clearEmptiesAndResets()
    {
        StringTable table;
        makeTable(table, 4);
        table.clear();
        QCOMPARE(table.size(), 0);
        QCOMPARE(table.next(), nullptr);
        // clear also resets the cursor, so this insert gives the single entry x.
        table.insertAfterCursor()->key = QStringLiteral("x");
        QCOMPARE(tableKeys(table), QStringLiteral("x"));
    }

    void relinkFollowsTheOrderGiven_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("one entry") << 1 << QList<int>{0};
        QTest::newRow("reversed") << 4 << QList<int>{3, 2, 1, 0};
        QTest::newRow("rotated") << 5 << QList<int>{2, 3, 4, 0, 1};
        QTest::newRow("unchanged") << 3 << QList<int>{0, 1, 2};
    }

    void relinkFollowsTheOrderGiven()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, order);
        StringTable table;
        const auto entries = makeTable(table, size);
        // For size 5 the cursor is on entries[2]; relink has to keep it on that entry wherever the
        // new order puts it.
        StringEntry *cursor = entries[size / 2];
        table.setCurrent(cursor);
        std::vector<StringEntry *> newOrder;
        QString expected;
        for (int i : order) {
            newOrder.push_back(entries[i]);
            // Keys equal their indexes, so "rotated" expects 23401.
            expected += QString::number(i);
        }
        table.relink(newOrder);
        QCOMPARE(table.currentEntry(), cursor);
        QCOMPARE(table.size(), size);
        QCOMPARE(table.firstEntry(), newOrder.front());
        QCOMPARE(table.lastEntry(), newOrder.back());
        QCOMPARE(tableKeys(table), expected);
        QCOMPARE(keysBackwardsEmptying(table), expected);
    }
};

QTEST_GUILESS_MAIN(TestStringTable)
#include "tst_stringtable.moc"
