#include "faultinjection.h"
#include "formats/binaryformat.h"
#include "formats/jsonformat.h"
#include "formats/littleendianwriter.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "testbytes.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The three writers, each through its path form, the one the commands and the tool call.
enum class Writer { Binary, Text, Json };

QString fileNameFor(Writer writer)
{
    switch (writer) {
    case Writer::Binary:
        return u"t.txt.strings.bin"_s;
    case Writer::Text:
        return u"t.txt"_s;
    case Writer::Json:
        return u"t.json"_s;
    }
    return {};
}

WriteResult writeTable(Writer writer, const QString &path, StringTable &table)
{
    switch (writer) {
    case Writer::Binary:
        return writeBinaryTableToPath(path, table);
    case Writer::Text:
        return exportTextToPath(path, table);
    case Writer::Json:
        return writeJsonTableToPath(path, table);
    }
    return WriteResult::failure(WriteFailure::CannotCreate, u"no such writer"_s);
}

// What the writer makes of the table, written to memory.
QByteArray bytesOf(Writer writer, StringTable &table)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const WriteResult result = writer == Writer::Binary ? writeBinaryTable(buffer, table)
                               : writer == Writer::Text ? exportText(buffer, table)
                                                        : writeJsonTable(buffer, table);
    return result.ok ? buffer.data() : QByteArray();
}

const EntryList threeEntries = {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}};

// A table that every writer turns into more than one of its output chunks, with text that each
// format spells its own way: an accented letter and a line feed in every value.
void fillLargeTable(StringTable &table)
{
    EntryList entries;
    for (int i = 0; i < 2000; ++i)
        entries.append({u"key%1"_s.arg(i), QString(96, QChar(u'v')) + u"\u00e9\n"_s});
    fillTable(table, entries);
}

void addWriterRows(WriteFault fault)
{
    for (const auto &[name, writer] :
         {std::pair{"binary", Writer::Binary}, std::pair{"text", Writer::Text},
          std::pair{"JSON", Writer::Json}})
        QTest::addRow("%s, %s", name, writeFaultName(fault)) << writer << fault;
}

} // namespace

// Every writer reports a write that did not complete, leaves the file it was to replace whole and
// leaves no temporary file behind.
class TestWriteFailures : public QObject
{
    Q_OBJECT

private slots:
    void failedWriteIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<WriteFault>("fault");
        for (const WriteFault fault :
             {WriteFault::ParentIsAFile, WriteFault::FolderAtTarget, WriteFault::MissingFolder})
            addWriterRows(fault);
    }

    void failedWriteIsReportedAndChangesNothing()
    {
        QFETCH(Writer, writer);
        QFETCH(WriteFault, fault);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = prepareWriteFault(fault, dir.path(), fileNameFor(writer));
        QVERIFY(!path.isEmpty());
        const QMap<QString, QByteArray> before = folderSnapshot(dir.path());
        StringTable table;
        fillTable(table, threeEntries);
        table.rewind();

        const WriteResult result = writeTable(writer, path, table);

        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        // The system's cause, which the editor puts in the user's words: a file where a folder
        // should be leaves the path's folder missing.
        QCOMPARE(result.cause, fault == WriteFault::FolderAtTarget ? SystemCause::IsFolder
                                                                   : SystemCause::Missing);
        QCOMPARE(folderSnapshot(dir.path()), before);
        // The editor's writers walk the table whatever happens, so the next Add after a save
        // lands at the end; the JSON writer, which only the tool uses, promises nothing there.
        if (writer != Writer::Json)
            QCOMPARE(table.currentEntry(), table.lastEntry());
        QCOMPARE(entriesOf(table), threeEntries);
    }

    void fullDiskKeepsOldFile_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<WriteFault>("fault");
        addWriterRows(WriteFault::FullDisk);
    }

    // The disk fills up at every 4 KiB step of the new file, and one byte either side of where
    // the writer hands a chunk to the file and of the file's end.
    void fullDiskKeepsOldFile()
    {
        QFETCH(Writer, writer);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = fileNameFor(writer);
        const QString path = prepareWriteFault(WriteFault::FullDisk, dir.path(), name);
        QVERIFY(!path.isEmpty());
        StringTable oldTable;
        fillTable(oldTable, threeEntries);
        QVERIFY(writeTable(writer, path, oldTable).ok);
        const QByteArray old = readWholeFile(path);
        QVERIFY(!old.isEmpty());

        StringTable big;
        fillLargeTable(big);
        const QByteArray expected = bytesOf(writer, big);
        const qint64 chunk = LittleEndianWriter::chunkSize;
        QVERIFY(expected.size() > chunk + 1);
        std::set<qint64> limits{1, chunk - 1, chunk + 1, expected.size() - 1};
        for (qint64 limit = 0; limit < expected.size(); limit += 4096)
            limits.insert(limit);

        for (const qint64 limit : limits) {
            const int status =
                runWithFileSizeLimit(limit, [&] { return writeTable(writer, path, big).ok; });
            const QByteArray where = "room for " + QByteArray::number(limit) + " bytes";
            QVERIFY2(status == 1, where.constData()); // the writer reported its failure
            QVERIFY2(readWholeFile(path) == old, where.constData());
            QVERIFY2(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) == QStringList{name},
                     where.constData());
        }
        QCOMPARE(
            runWithFileSizeLimit(expected.size(), [&] { return writeTable(writer, path, big).ok; }),
            0);
        QVERIFY(readWholeFile(path) == expected); // QCOMPARE would print the whole file
    }
};

QTEST_GUILESS_MAIN(TestWriteFailures)
#include "tst_writefailures.moc"
