// The binary and text readers hold a file's bytes once and hands out texts that share them. These
// cases prove that no text can outlive its bytes (run them under the sanitizers), that a changed
// text is a copy, and that a pipe, read piece by piece, gives exactly what a file read in one go
// gives.

#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "pipedevice.h"
#include "table/stringtable.h"
#include "testbytes.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace Quillet;

namespace {

const QByteArray threeEntryFile = leBytes(
    {2, 2048, 3, 0, 3, QStringLiteral("one"), 1, QStringLiteral("1"), 3, QStringLiteral("two"), 1,
     QStringLiteral("2"), 5, QStringLiteral("three"), 1, QStringLiteral("3"), 0});

// The same three entries in the text format, whose reader shares a file's bytes in the same way.
const QByteArray threeEntryTextFile =
    leBytes({0xFEFF, QStringLiteral("{one}1\r\n{two}2\r\n{three}3\r\n")});

void readFromFile(const QByteArray &bytes, StringTable &table)
{
    QTemporaryDir folder;
    const bool text = bytes.startsWith("\xFF\xFE");
    const QString path = folder.filePath(text ? QStringLiteral("t.txt") : QStringLiteral("t.bin"));
    QVERIFY(writeWholeFile(path, bytes));
    QVERIFY(text ? importText(path, table).ok : readBinaryTable(path, table, false).ok);
}

void addBothFormats()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("binary") << threeEntryFile;
    QTest::newRow("text") << threeEntryTextFile;
}

} // namespace

class TestSharedTexts : public QObject
{
    Q_OBJECT

private slots:
    void textsShareTheFileBytes_data() { addBothFormats(); }

    void textsShareTheFileBytes()
    {
        QFETCH(QByteArray, file);
        StringTable table;
        readFromFile(file, table);
        // One allocation holds the file; the texts are views into it, not copies.
        const auto *storage = table.firstEntry()->key.data_ptr().d_ptr();
        QVERIFY(storage != nullptr);
        QCOMPARE(table.firstEntry()->value.data_ptr().d_ptr(), storage);
        QCOMPARE(table.lastEntry()->key.data_ptr().d_ptr(), storage);
    }

    // A shared text is not followed by U+0000, as a QString's own storage is: utf16() shows the
    // file's next unit. Everything that hands a text on to the system or to C code goes by its
    // size and gives a copy of its own, so nothing reads past the text.
    void sharedTextsAreNotTerminatedYetNothingReadsPastThem_data() { addBothFormats(); }

    void sharedTextsAreNotTerminatedYetNothingReadsPastThem()
    {
        QFETCH(QByteArray, file);
        StringTable table;
        readFromFile(file, table);
        const QString key = table.firstEntry()->key;
        QCOMPARE(key, QStringLiteral("one"));
        QVERIFY(key.utf16()[key.size()] != 0);

        QCOMPARE(key.toUtf8(), QByteArray("one"));
        QCOMPARE(QFile::encodeName(key), QByteArray("one"));
        QCOMPARE(key.toStdU16String(), std::u16string(u"one"));
        QCOMPARE(QString(key).append(u'!'), QStringLiteral("one!"));
        const QString own = QStringView(key).toString();
        QCOMPARE(own.utf16()[own.size()], char16_t(0));
        QCOMPARE(table.firstEntry()->key, QStringLiteral("one"));
    }

    void copiesOutliveTheTable_data() { addBothFormats(); }

    void copiesOutliveTheTable()
    {
        QFETCH(QByteArray, file);
        auto table = std::make_unique<StringTable>();
        readFromFile(file, *table);
        const QString key = table->firstEntry()->key;
        const QString value = table->lastEntry()->value;
        table.reset();
        QCOMPARE(key, QStringLiteral("one"));
        QCOMPARE(value, QStringLiteral("3"));
    }

    void detachedEntryOutlivesTheTable_data() { addBothFormats(); }

    void detachedEntryOutlivesTheTable()
    {
        QFETCH(QByteArray, file);
        // An undo step holds a removed entry after its table has been cleared or destroyed.
        auto table = std::make_unique<StringTable>();
        readFromFile(file, *table);
        table->setCurrent(table->entryAfter(table->firstEntry()));
        std::unique_ptr<StringEntry> removed = table->detachCurrent();
        table->clear();
        table.reset();
        QCOMPARE(removed->key, QStringLiteral("two"));
        QCOMPARE(removed->value, QStringLiteral("2"));
    }

    void changingATextLeavesTheOthersAlone_data() { addBothFormats(); }

    void changingATextLeavesTheOthersAlone()
    {
        QFETCH(QByteArray, file);
        StringTable table;
        readFromFile(file, table);
        StringEntry *first = table.firstEntry();
        const QString before = first->key;
        // Each change writes into the text's own storage: appending must not run over the bytes
        // of the value that follows it in the file, nor change a copy taken before.
        first->key.append(QStringLiteral("XXXXXXXX"));
        first->key[0] = u'O';
        QCOMPARE(first->key, QStringLiteral("OneXXXXXXXX"));
        QCOMPARE(before, QStringLiteral("one"));
        QCOMPARE(entriesOf(table), (EntryList{{QStringLiteral("OneXXXXXXXX"), QStringLiteral("1")},
                                              {QStringLiteral("two"), QStringLiteral("2")},
                                              {QStringLiteral("three"), QStringLiteral("3")}}));
    }

    void lastTextMayBeChangedInPlace_data() { addBothFormats(); }

    void lastTextMayBeChangedInPlace()
    {
        QFETCH(QByteArray, file);
        // When one text is all that is left of a file, changing it must still work whole.
        QString survivor;
        {
            StringTable table;
            readFromFile(file, table);
            survivor = table.entryAfter(table.firstEntry())->key;
        }
        survivor.append(QString(100, u'x'));
        survivor.prepend(QStringLiteral(">"));
        QCOMPARE(survivor, QStringLiteral(">two") + QString(100, u'x'));
    }

    void pipeReadsAsAFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("three entries") << threeEntryFile;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("half a header") << QByteArray::fromHex("020000");
        QTest::newRow("ends inside a text") << threeEntryFile.left(25);
        QTest::newRow("odd last byte")
            << leBytes({2, 2048, 1, 0, 3, QStringLiteral("a"), QByteArray("b")});
        QTest::newRow("cut at U+0000, negative length, bytes after")
            << leBytes({5, 6, 1, 7, 3, QStringLiteral("a"), 0, QStringLiteral("b"), 0x8000, 1,
                        QStringLiteral("x"), 9, 9, 9});
        QTest::newRow("trailing bytes") << threeEntryFile + QByteArray(5000, 'z');
        QTest::newRow("one byte after the entries") << threeEntryFile.chopped(1);
    }

    void pipeReadsAsAFile()
    {
        QFETCH(QByteArray, bytes);
        for (const bool withReport : {false, true}) {
            QBuffer file(&bytes);
            file.open(QIODevice::ReadOnly);
            StringTable fromFile;
            BinaryReadReport fileReport;
            QVERIFY(readBinaryTable(file, fromFile, false, withReport ? &fileReport : nullptr).ok);

            PipeDevice pipe(bytes, 3);
            StringTable fromPipe;
            BinaryReadReport pipeReport;
            QVERIFY(readBinaryTable(pipe, fromPipe, false, withReport ? &pipeReport : nullptr).ok);

            QCOMPARE(entriesOf(fromPipe), entriesOf(fromFile));
            QCOMPARE(pipeReport.headerWords, fileReport.headerWords);
            QCOMPARE(pipeReport.endedEarly, fileReport.endedEarly);
            QCOMPARE(pipeReport.size, fileReport.size);
            QCOMPARE(pipeReport.bytesAfterEntries, fileReport.bytesAfterEntries);
            QCOMPARE(pipeReport.closingWord, fileReport.closingWord);
            QCOMPARE(pipeReport.negativeLengths.size(), fileReport.negativeLengths.size());
            QCOMPARE(pipeReport.textsCutAtZero.size(), fileReport.textsCutAtZero.size());
        }
    }

    void pipeIsReadNoFurtherThanTheEntries()
    {
        // Without a report the reader stops where the announced entries end, so a pipe that goes
        // on is left unread beyond the read-ahead of one chunk.
        const QByteArray bytes = threeEntryFile + QByteArray(8 << 20, 'z');
        PipeDevice pipe(bytes, 3);
        StringTable table;
        QVERIFY(readBinaryTable(pipe, table, false).ok);
        QCOMPARE(table.size(), 3);
        QVERIFY(pipe.handedOut() < 2 << 20);
    }
};

QTEST_GUILESS_MAIN(TestSharedTexts)
#include "tst_sharedtexts.moc"
