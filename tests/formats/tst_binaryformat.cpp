/*
 * Tests the reader and the writer of the binary string table. It covers exact bytes for small
 * tables; round trips of awkward tables and of tables at the limits; lenient reading of cut or
 * malformed files; refusal of negative counts; appending at the table's cursor; the optional read
 * report; open failures; and how the writer treats the file ending, limits and permissions. Byte
 * inputs come from leBytes as a run of 16-bit words and UTF-16 texts. As traced below, the header
 * takes four words, the third being the count, and each text is a length word followed by its
 * units. Most read tests first fill the table with threeEntries, so that a replace visibly drops
 * them and a failure visibly keeps them.
 */
#include "formats/binaryformat.h"
#include "table/stringtable.h"
#include "testbytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Quillet;

namespace {

QByteArray writeToBytes(StringTable &table)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const WriteResult result = writeBinaryTable(buffer, table);
    // A failed write yields bytes that match none of the expected rows, so the failure shows as a
    // mismatch instead of comparing equal to an empty result.
    return result.ok ? buffer.data() : QByteArray("failed");
}

bool readFromBytes(const QByteArray &bytes, StringTable &table, bool append)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Only the ok flag is passed on; tests that need the reason or the cause call readBinaryTable
    // themselves.
    return readBinaryTable(buffer, table, append).ok;
}

// Filled into a table before a read, so that the result shows whether the read replaced, appended
// to or kept these entries.
const EntryList threeEntries = {{QStringLiteral("a"), QStringLiteral("1")},
                                {QStringLiteral("b"), QStringLiteral("2")},
                                {QStringLiteral("c"), QStringLiteral("3")}};

} // namespace

class TestBinaryFormat : public QObject
{
    Q_OBJECT

private slots:
    void writesExactBytes_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<QByteArray>("bytes");
        // Each row gives the whole written output, compared byte for byte, and the same bytes are
        // read back below.
        QTest::newRow("empty table") << EntryList{} << QByteArray::fromHex("02000008000000000000");
        QTest::newRow("key A value bc")
            << EntryList{{QStringLiteral("A"), QStringLiteral("bc")}}
            << QByteArray::fromHex("0200000801000000010041000200620063000000");
        // An empty key is written as a length word of 0 with no units.
        QTest::newRow("empty key, value x")
            << EntryList{{QString(), QStringLiteral("x")}}
            << leBytes({2, 2048, 1, 0, 0, 1, QStringLiteral("x"), 0});
        // The emoji is two UTF-16 units, so the value length is 3 with the line feed, and it is
        // written as the surrogate pair.
        QTest::newRow("surrogate pair and line feed")
            << EntryList{{QStringLiteral("k"), QStringLiteral("\U0001F600\n")}}
            << leBytes({2, 2048, 1, 0, 1, QStringLiteral("k"), 3, 0xD83D, 0xDE00, 0x000A, 0});
    }

    void writesExactBytes()
    {
        QFETCH(EntryList, entries);
        QFETCH(QByteArray, bytes);
        StringTable table;
        fillTable(table, entries);
        QCOMPARE(writeToBytes(table), bytes);
        StringTable readBack;
        QVERIFY(readFromBytes(bytes, readBack, false));
        // The reader must give back exactly the entries that produced these bytes.
        QCOMPARE(entriesOf(readBack), entries);
    }

    void roundTripsAwkwardTables_data()
    {
        QTest::addColumn<EntryList>("entries");
        // Duplicate keys and empty keys and values are all kept, in order.
        QTest::newRow("duplicate and empty keys")
            << EntryList{{QStringLiteral("k"), QStringLiteral("1")},
                         {QString(), QString()},
                         {QStringLiteral("k"), QString()},
                         {QString(), QStringLiteral("v")}};
        QTest::newRow("line feeds, CR, braces")
            << EntryList{{QStringLiteral("{a}"), QStringLiteral("l1\nl2\r\n\\n¬")}};
        // Lone surrogate halves and U+FFFF/U+FFFE are carried as plain units, not checked or
        // replaced.
        QTest::newRow("surrogates, lone halves, U+FFFF")
            << EntryList{{QStringLiteral("\U00010400"), QString(QChar(0xD800))},
                         {QString(QChar(0xFFFF)), QString(QChar(0xDC00)) + QChar(0xFFFE)}};
        // A key and a value each at binaryFormatMaxLength units are still accepted.
        QTest::newRow("longest texts")
            << EntryList{{QString(binaryFormatMaxLength, QChar(u'k')),
                          QString(binaryFormatMaxLength, QChar(0x00E9))}};
    }

    void roundTripsAwkwardTables()
    {
        QFETCH(EntryList, entries);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString base = dir.filePath(QStringLiteral("table"));
        StringTable table;
        fillTable(table, entries);
        // Goes through a real file, so the ending the writer adds is part of the round trip.
        const WriteResult result = writeBinaryTableWithEnding(base, table);
        QVERIFY2(result.ok, qPrintable(result.error));
        // After writing, the table's cursor is left on its last entry.
        QCOMPARE(table.currentEntry(), table.lastEntry());
        StringTable readBack;
        // Read from the base name plus the ending, which is the name the writer used.
        QVERIFY(readBinaryTable(base + QStringLiteral(".txt.strings.bin"), readBack, false).ok);
        QCOMPARE(entriesOf(readBack), entries);
    }

    void roundTripsMaximumCount()
    {
        StringTable table;
        EntryList entries;
        // Keys 0 to count-1; the last key checked below shows that all were kept and their order
        // held.
        for (int i = 0; i < binaryFormatMaxCount; ++i)
            entries.append({QString::number(i), QString()});
        fillTable(table, entries);
        StringTable readBack;
        QVERIFY(readFromBytes(writeToBytes(table), readBack, false));
        QCOMPARE(readBack.size(), binaryFormatMaxCount);
        QCOMPARE(readBack.lastEntry()->key, QString::number(binaryFormatMaxCount - 1));
    }

    void readsLooseFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<EntryList>("expected");
        // A file with no bytes at all still reads as ok and leaves an empty table.
        QTest::newRow("empty file") << QByteArray() << EntryList{};
        QTest::newRow("header only, count 0, nothing after")
            << leBytes({2, 2048, 0, 0}) << EntryList{};
        // With a count of 0 the entry data that follows is never read.
        QTest::newRow("count 0 ignores what follows")
            << leBytes({2, 2048, 0, 0, 1, QStringLiteral("x")}) << EntryList{};
        // Only the count word is used; the other three header words may hold any value.
        QTest::newRow("other header words accepted")
            << leBytes({7, 9, 1, 5, 1, QStringLiteral("k"), 1, QStringLiteral("v")})
            << EntryList{{QStringLiteral("k"), QStringLiteral("v")}};
        // A count of 3 with data for one entry gives one entry and no failure.
        QTest::newRow("three announced, one complete")
            << leBytes({2, 2048, 3, 0, 1, QStringLiteral("a"), 1, QStringLiteral("b")})
            << EntryList{{QStringLiteral("a"), QStringLiteral("b")}};
        // Ending just after a key still makes an entry, with an empty value.
        QTest::newRow("stops right after a key")
            << leBytes({2, 2048, 2, 0, 1, QStringLiteral("a"), 0, 1, QStringLiteral("k")})
            << EntryList{{QStringLiteral("a"), QString()}, {QStringLiteral("k"), QString()}};
        // Length 5 with three units present keeps "abc".
        QTest::newRow("text cut by the end keeps what is there")
            << leBytes({2, 2048, 1, 0, 5, QStringLiteral("abc")})
            << EntryList{{QStringLiteral("abc"), QString()}};
        // A lone last byte still yields one unit, so the key is "ab".
        QTest::newRow("odd last byte becomes a unit")
            << leBytes({2, 2048, 1, 0, 3, QStringLiteral("a"), QByteArray("b")})
            << EntryList{{QStringLiteral("ab"), QString()}};
        // All three announced units are consumed, but the key keeps only what comes before U+0000;
        // the value "v" is then read as usual.
        QTest::newRow("text cut at U+0000")
            << leBytes({2, 2048, 1, 0, 3, QStringLiteral("a"), 0, QStringLiteral("b"), 1,
                        QStringLiteral("v")})
            << EntryList{{QStringLiteral("a"), QStringLiteral("v")}};
        // Long texts are searched for U+0000 eight units at a time, then unit by unit.
        const QString twenty = QStringLiteral("abcdefghijklmnopqrst");
        // 20 units are two runs of eight and four single units. 0 and 7 are the ends of the first
        // run, 8 starts the second, 13 is inside it, and 16 and 19 fall in the unit-by-unit tail.
        for (const int zeroAt : {0, 7, 8, 13, 16, 19}) {
            QString withZero = twenty;
            withZero[zeroAt] = QChar(u'\0');
            QTest::addRow("U+0000 at %d of 20 units", zeroAt)
                << leBytes({2, 2048, 1, 0, 20, withZero, 1, QStringLiteral("v")})
                << EntryList{{twenty.left(zeroAt), QStringLiteral("v")}};
        }
        // The key length 0x8000 gives an empty key, and 1 "v" is its value; the two 0 words then
        // form a second, empty entry.
        QTest::newRow("length 0x8000 reads no text; the next word is the next length")
            << leBytes({2, 2048, 2, 0, 0x8000, 1, QStringLiteral("v"), 0, 0})
            << EntryList{{QString(), QStringLiteral("v")}, {QString(), QString()}};
        // Count 1 ends the read after "a" with its empty value; the "b" entry is ignored.
        QTest::newRow("stops at the announced count")
            << leBytes({2, 2048, 1, 0, 1, QStringLiteral("a"), 0, 1, QStringLiteral("b"), 0})
            << EntryList{{QStringLiteral("a"), QString()}};
    }

    void readsLooseFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(EntryList, expected);
        StringTable table;
        fillTable(table, threeEntries);
        // Replace mode: the three entries filled in first are gone whatever the file holds.
        QVERIFY(readFromBytes(bytes, table, false));
        QCOMPARE(entriesOf(table), expected);
    }

    void negativeCountLeavesTableAlone_data()
    {
        QTest::addColumn<bool>("append");
        QTest::addColumn<QByteArray>("bytes");
        for (bool append : {false, true}) {
            const char *mode = append ? "append" : "replace";
            // The count word is taken as negative here; the third row shows it is refused before
            // any further data is read.
            QTest::addRow("%s, count 0x8000", mode) << append << leBytes({2, 2048, 0x8000, 0});
            QTest::addRow("%s, count 0xFFFF and entries", mode)
                << append << leBytes({2, 2048, 0xFFFF, 0, 1, QStringLiteral("x"), 0});
            QTest::addRow("%s, file ends after the count", mode)
                << append << leBytes({2, 2048, 0x9000});
        }
    }

    void negativeCountLeavesTableAlone()
    {
        QFETCH(bool, append);
        QFETCH(QByteArray, bytes);
        StringTable table;
        fillTable(table, threeEntries);
        StringEntry *cursor = table.firstEntry();
        table.setCurrent(cursor);
        // Both modes fail and keep the three entries.
        QVERIFY(!readFromBytes(bytes, table, append));
        QCOMPARE(entriesOf(table), threeEntries);
        // entriesOf moved the cursor; setting it back and reading its key shows the entry it
        // points to is still there.
        table.setCurrent(cursor); // entriesOf walked; check the read did not free the entries
        QCOMPARE(table.currentEntry()->key, QStringLiteral("a"));
    }

    void negativeCountKeepsCursor()
    {
        StringTable table;
        fillTable(table, threeEntries);
        StringEntry *second = table.firstEntry();
        table.setCurrent(second);
        // The cursor is put on the second entry, so a reset to the start would show in the
        // comparison below.
        second = table.next();
        QVERIFY(!readFromBytes(leBytes({2, 2048, 0x8000, 0}), table, false));
        QCOMPARE(table.currentEntry(), second);
    }

    void appendInsertsOneBlockAfterCursor_data()
    {
        QTest::addColumn<int>("cursorAt"); // -1: before the first
        QTest::addColumn<QString>("expected");
        QTest::newRow("cursor on the second of three") << 1 << QStringLiteral("abxyc");
        QTest::newRow("cursor before the first") << -1 << QStringLiteral("xyabc");
        QTest::newRow("cursor on the last") << 2 << QStringLiteral("abcxy");
    }

    void appendInsertsOneBlockAfterCursor()
    {
        QFETCH(int, cursorAt);
        QFETCH(QString, expected);
        StringTable table;
        fillTable(table, threeEntries);
        table.rewind();
        // After rewind the cursor sits before the first entry; cursorAt + 1 moves put it on entry
        // cursorAt, e.g. 1 lands on "b".
        for (int i = 0; i <= cursorAt; ++i)
            table.next();
        const QByteArray file =
            leBytes({2, 2048, 2, 0, 1, QStringLiteral("x"), 0, 1, QStringLiteral("y"), 0, 0});
        QVERIFY(readFromBytes(file, table, true));
        // The cursor ends on the last entry inserted.
        QCOMPARE(table.currentEntry()->key, QStringLiteral("y"));
        QString keys;
        for (const auto &entry : entriesOf(table))
            keys += entry.first;
        QCOMPARE(keys, expected);
    }

    void appendIntoEmptyTable()
    {
        StringTable table;
        // Appending into an empty table gives just the file's entries.
        QVERIFY(readFromBytes(leBytes({2, 2048, 1, 0, 1, QStringLiteral("x"), 0, 0}), table, true));
        QCOMPARE(entriesOf(table), (EntryList{{QStringLiteral("x"), QString()}}));
    }

    void everyTruncationReadsSafely()
    {
        const QByteArray whole =
            leBytes({2, 2048, 2, 0, 2, QStringLiteral("ab"), 1, QStringLiteral("c"), 1,
                     QStringLiteral("d"), 2, QStringLiteral("ef"), 0});
        // Every prefix of the file, from no bytes to all of it, must read as ok.
        for (int cut = 0; cut <= whole.size(); ++cut) {
            StringTable table;
            fillTable(table, threeEntries);
            QVERIFY(readFromBytes(whole.left(cut), table, false));
            const EntryList got = entriesOf(table);
            // Entries start at each key length word: offsets 8 and 18; the second ends at 28.
            const int expectedEntries = cut > 18 ? 2 : cut > 8 ? 1 : 0;
            QCOMPARE(got.size(), expectedEntries);
            if (cut >= 28) {
                QCOMPARE(got, (EntryList{{QStringLiteral("ab"), QStringLiteral("c")},
                                         {QStringLiteral("d"), QStringLiteral("ef")}}));
            }
            // A cut inside the first key leaves a prefix of "ab", possibly empty.
            if (expectedEntries > 0)
                QVERIFY(QStringLiteral("ab").startsWith(got[0].first));
        }
    }

    void reportSeesEveryTruncation()
    {
        const QByteArray whole =
            leBytes({2, 2048, 2, 0, 2, QStringLiteral("ab"), 1, QStringLiteral("c"), 1,
                     QStringLiteral("d"), 2, QStringLiteral("ef"), 0});
        for (int cut = 0; cut <= whole.size(); ++cut) {
            QBuffer buffer;
            buffer.setData(whole.left(cut));
            buffer.open(QIODevice::ReadOnly);
            StringTable table;
            BinaryReadReport report;
            QVERIFY(readBinaryTable(buffer, table, false, &report).ok);
            // The last string ends at byte 28; the closing word follows it.
            QCOMPARE(report.endedEarly, cut < 28);
            QCOMPARE(report.size, qint64(cut));
            // At the full 30 bytes the 2 closing bytes count as following the entries.
            QCOMPARE(report.bytesAfterEntries, qint64(cut < 28 ? 0 : cut - 28));
            // These lengths and texts hold no negative word and no U+0000, so neither list may
            // gain items.
            QVERIFY(report.negativeLengths.isEmpty());
            QVERIFY(report.textsCutAtZero.isEmpty());
        }
    }

    void reportLeavesTheReadAlone()
    {
        // The report reads on past the entries; the table must hold exactly what a plain read
        // gives, in append mode too.
        const QByteArray file = leBytes({5, 6, 1, 7, 3, QStringLiteral("a"), 0, QStringLiteral("b"),
                                         0x8000, 1, QStringLiteral("x"), 9, 9, 9});
        StringTable plain;
        fillTable(plain, threeEntries);
        plain.setCurrent(plain.firstEntry());
        // Append mode from the first entry, as the reported read below does.
        QVERIFY(readFromBytes(file, plain, true));
        StringTable reported;
        fillTable(reported, threeEntries);
        reported.setCurrent(reported.firstEntry());
        QBuffer buffer;
        buffer.setData(file);
        buffer.open(QIODevice::ReadOnly);
        BinaryReadReport report;
        QVERIFY(readBinaryTable(buffer, reported, true, &report).ok);
        QCOMPARE(entriesOf(reported), entriesOf(plain));
        QCOMPARE(report.headerWords, (QList<int>{5, 6, 1, 7}));
        QCOMPARE(report.textsCutAtZero.size(), 1);
        // The key "a\0b" keeps 1 of its 3 units.
        QCOMPARE(report.textsCutAtZero[0].keptUnits, 1);
        QCOMPARE(report.negativeLengths.size(), 1);
        QCOMPARE(report.negativeLengths[0].offset, qint64(16));
        // A negative length reads no text, so the words after it are taken as they come.
        QCOMPARE(report.closingWord, 1);
        // From 18: the word 1 (2 bytes), "x" (2) and three 9s (6) make 10.
        QCOMPARE(report.bytesAfterEntries, qint64(10));
    }

    void readFailsForMissingOrFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<SystemCause>("cause");
        QTest::newRow("missing file")
            << QStringLiteral("missing.txt.strings.bin") << SystemCause::Missing;
        QTest::newRow("a folder") << QStringLiteral("folder") << SystemCause::IsFolder;
        // An empty path is passed as is, not joined to the folder, and reads as missing.
        QTest::newRow("empty path") << QString() << SystemCause::Missing;
    }

    void readFailsForMissingOrFolder()
    {
        QFETCH(QString, name);
        QFETCH(SystemCause, cause);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        StringTable table;
        fillTable(table, threeEntries);
        const ReadResult read =
            readBinaryTable(name.isEmpty() ? name : dir.filePath(name), table, false);
        QVERIFY(!read.ok);
        QCOMPARE(read.reason, ReadFailure::CannotOpen);
        QCOMPARE(read.cause, cause);
        // A failed open leaves the table's entries as they were.
        QCOMPARE(entriesOf(table), threeEntries);
    }

    void writerAlwaysAppendsEnding()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString base = dir.filePath(QStringLiteral("t.txt.strings.bin"));
        StringTable table;
        QVERIFY(writeBinaryTableWithEnding(base, table).ok);
        // The ending is added even when the name already ends with it, giving a doubled ending.
        QVERIFY(QFile::exists(base + QStringLiteral(".txt.strings.bin")));
        QVERIFY(!QFile::exists(base));
    }

    void tableBeyondLimitsIsRefused_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("textLength");
        QTest::addColumn<QString>("reasonWord");
        QTest::addColumn<WriteFailure>("reason");
        QTest::newRow("32768 entries")
            << 32768 << 1 << QStringLiteral("entries") << WriteFailure::TooManyEntries;
        QTest::newRow("key of 32768 units")
            << 1 << 32768 << QStringLiteral("characters") << WriteFailure::TextTooLong;
    }

    void tableBeyondLimitsIsRefused()
    {
        QFETCH(int, entries);
        QFETCH(int, textLength);
        QFETCH(QString, reasonWord);
        QFETCH(WriteFailure, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString base = dir.filePath(QStringLiteral("t"));
        const QString file = base + QStringLiteral(".txt.strings.bin");
        const QByteArray old = leBytes({2, 2048, 0, 0, 0});
        // An earlier file stands in place, so the check below shows that a refused write leaves it
        // untouched.
        QVERIFY(writeWholeFile(file, old));
        StringTable table;
        for (int i = 0; i < entries; ++i)
            table.insertAfterCursor()->key = QString(textLength, QChar(u'k'));
        table.rewind();
        const WriteResult result = writeBinaryTableWithEnding(base, table);
        QVERIFY(!result.ok);
        // The error text names the limit that was passed.
        QVERIFY2(result.error.contains(reasonWord), qPrintable(result.error));
        QCOMPARE(result.reason, reason);
        QCOMPARE(readWholeFile(file), old);
        // Even a refused write leaves the cursor on the last entry.
        QCOMPARE(table.currentEntry(), table.lastEntry());
    }

    void overwriteKeepsPermissions()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString base = dir.filePath(QStringLiteral("t"));
        const QString file = base + QStringLiteral(".txt.strings.bin");
        StringTable table;
        fillTable(table, threeEntries);
        QVERIFY(writeBinaryTableWithEnding(base, table).ok);
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(file, permissions));
        QVERIFY(writeBinaryTableWithEnding(base, table).ok);
        // The mask keeps Qt's owner, group and other flags, so the permissions set above must
        // survive the overwrite.
        QCOMPARE(QFile::permissions(file) & 0x7077, permissions);
    }
};

QTEST_GUILESS_MAIN(TestBinaryFormat)
#include "tst_binaryformat.moc"
