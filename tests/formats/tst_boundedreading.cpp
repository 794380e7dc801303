// Every reader ends in bounded time and memory on any input: a device is refused before it is
// read, and a pipe that never ends is read no further than a table can reach. The endless input
// comes from a child process that writes into a FIFO until the reader closes it.

#include "formats/binaryformat.h"
#include "formats/jsonformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "testbytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Quillet;
using namespace Qt::StringLiterals;

namespace {

// A FIFO in a temporary folder fed by a child that writes `start` once and then `repeated`
// without end; the child dies of the broken pipe once the reader closes its end.
class EndlessFifo
{
public:
    EndlessFifo(const QByteArray &start, const QByteArray &repeated)
    {
        path = folder.filePath(QStringLiteral("endless.txt.strings.bin"));
        const QByteArray name = QFile::encodeName(path);
        if (mkfifo(name.constData(), 0600) != 0)
            return;
        child = fork();
        if (child == 0) {
            signal(SIGPIPE, SIG_DFL);
            const int fd = open(name.constData(), O_WRONLY);
            writeAll(fd, start);
            for (;;) {
                if (!writeAll(fd, repeated))
                    _exit(0);
            }
        }
    }
    ~EndlessFifo()
    {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
    bool ready() const { return child > 0; }

    QString path;

private:
    static bool writeAll(int fd, const QByteArray &bytes)
    {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t written = write(fd, bytes.constData() + done, bytes.size() - done);
            if (written <= 0)
                return false;
            done += written;
        }
        return true;
    }

    QTemporaryDir folder;
    pid_t child = -1;
};

enum class Reader { Text, Json };

ReadResult readWith(Reader reader, const QString &path, StringTable &table)
{
    return reader == Reader::Text ? importText(path, table) : readJsonTable(path, table);
}

} // namespace

class TestBoundedReading : public QObject
{
    Q_OBJECT

private slots:
    void devicesAreRefused_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero");
        QTest::newRow("/dev/urandom") << QStringLiteral("/dev/urandom");
    }

    void devicesAreRefused()
    {
        QFETCH(QString, device);
        QTemporaryDir folder;
        // Under a table's name, as the attack came: a link the reader follows to the device.
        const QString link = folder.filePath(QStringLiteral("link.txt.strings.bin"));
        QVERIFY(QFile::link(device, link));
        StringTable table;
        fillTable(table, {{QStringLiteral("k"), QStringLiteral("v")}});
        BinaryReadReport report;
        const ReadResult read = readBinaryTable(link, table, false, &report);
        QVERIFY(!read.ok);
        QCOMPARE(read.reason, ReadFailure::NotRegularFile);
        QCOMPARE(table.size(), 1);
    }

    void endlessPipeStopsAfterTheAnnouncedEntries()
    {
        // Two entries announced, then zeros for ever: two empty entries and the read is done.
        EndlessFifo fifo(leBytes({2, 2048, 2, 0}), QByteArray(1 << 16, '\0'));
        QVERIFY(fifo.ready());
        StringTable table;
        QVERIFY(readBinaryTable(fifo.path, table, false).ok);
        QCOMPARE(entriesOf(table), (EntryList{{QString(), QString()}, {QString(), QString()}}));
    }

    void endlessPipeOfLongTextsStops()
    {
        // Texts of the largest length for ever: the read ends after the announced entries.
        const QByteArray text = leBytes({32767}) + QByteArray(2 * 32767, 'a');
        EndlessFifo fifo(leBytes({2, 2048, 300, 0}), text);
        QVERIFY(fifo.ready());
        StringTable table;
        QVERIFY(readBinaryTable(fifo.path, table, false).ok);
        QCOMPARE(table.size(), 300);
        QCOMPARE(table.lastEntry()->value.size(), 32767);
    }

    void endlessPipeReadToItsEndStopsAtTheLargestFile()
    {
        // A validator reads on past the entries to count what follows them; on a pipe without
        // end it stops once the data passes the largest file the format can make, keeping none
        // of those bytes.
        EndlessFifo fifo(leBytes({2, 2048, 0, 0}), QByteArray(1 << 20, '\0'));
        QVERIFY(fifo.ready());
        StringTable table;
        BinaryReadReport report;
        const ReadResult read = readBinaryTable(fifo.path, table, false, &report);
        QVERIFY(!read.ok);
        QCOMPARE(read.reason, ReadFailure::TooLarge);
    }

    // The text and JSON readers read a pipe as it comes and stop at the first bound the data
    // passes; what the table held before stays.
    void endlessTextAndJsonStop_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("repeated");
        QTest::addColumn<ReadFailure>("reason");
        const QByteArray mark("\xFF\xFE");
        QTest::newRow("text: entries without end")
            << Reader::Text << mark << leBytes({u"{key}value\r\n"_s})
            << ReadFailure::TooManyEntries;
        QTest::newRow("text: one line without end")
            << Reader::Text << mark + leBytes({u"{key}"_s}) << leBytes({QString(4096, u'a')})
            << ReadFailure::TooLarge;
        QTest::newRow("text: empty lines without end")
            << Reader::Text << mark + leBytes({u"{key}value\r\n"_s}) << QByteArray(1 << 16, '\0')
            << ReadFailure::TooLarge;
        QTest::newRow("text: comment lines without end")
            << Reader::Text << mark << leBytes({u"\u00AC a remark\r\n"_s}) << ReadFailure::TooLarge;
        QTest::newRow("JSON: entries without end")
            << Reader::Json << QByteArray("[") << QByteArray("{\"key\": \"k\", \"value\": \"v\"},")
            << ReadFailure::TooManyEntries;
        QTest::newRow("JSON: a string without end")
            << Reader::Json << QByteArray("[{\"key\": \"") << QByteArray(4096, 'a')
            << ReadFailure::TextTooLong;
        QTest::newRow("JSON: zeros, refused at the first byte")
            << Reader::Json << QByteArray() << QByteArray(1 << 16, '\0') << ReadFailure::NotATable;
    }

    void endlessTextAndJsonStop()
    {
        QFETCH(Reader, reader);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, repeated);
        QFETCH(ReadFailure, reason);
        EndlessFifo fifo(start, repeated);
        QVERIFY(fifo.ready());
        StringTable table;
        fillTable(table, {{u"kept"_s, u"as it was"_s}});
        const ReadResult read = readWith(reader, fifo.path, table);
        QVERIFY(!read.ok);
        QCOMPARE(read.reason, reason);
        QVERIFY(!read.error.isEmpty());
        QCOMPARE(entriesOf(table), (EntryList{{u"kept"_s, u"as it was"_s}}));
    }
};

QTEST_GUILESS_MAIN(TestBoundedReading)
#include "tst_boundedreading.moc"
