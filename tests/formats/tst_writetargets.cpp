// What every writer does with the name it is given: what it replaces and what it refuses, names
// of any length, and the reason it gives when the disk fills. The three writers share the same
// atomic writer, so each case runs against all of them.
#include "faultinjection.h"
#include "formats/binaryformat.h"
#include "formats/jsonformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "testbytes.h"
#include "testfixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Quillet;
using namespace Qt::StringLiterals;

namespace {

using PathWriter = WriteResult (*)(const QString &, StringTable &);
using DeviceWriter = WriteResult (*)(QIODevice &, StringTable &);

struct Writer
{
    const char *name;
    PathWriter toPath;
    DeviceWriter toDevice;
};

const Writer writers[] = {
    {"binary",
     [](const QString &path, StringTable &table) { return writeBinaryTableToPath(path, table); },
     writeBinaryTable},
    {"text", [](const QString &path, StringTable &table) { return exportTextToPath(path, table); },
     exportText},
    {"json",
     [](const QString &path, StringTable &table) { return writeJsonTableToPath(path, table); },
     writeJsonTable},
};

const Writer &writerNamed(const QString &name)
{
    for (const Writer &writer : writers)
        if (name == QLatin1String(writer.name))
            return writer;
    qFatal("no writer %s", qPrintable(name));
}

QByteArray bytesOf(const Writer &writer, StringTable &table)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writer.toDevice(buffer, table).ok)
        return {};
    return buffer.data();
}

// What a folder holds, links and special files included.
QStringList contentsOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A short description of what is at `path`, without following a link there.
QString kindAt(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymbolicLink())
        return u"link to "_s + info.symLinkTarget();
    if (!info.exists())
        return u"nothing"_s;
    if (info.isDir())
        return u"folder"_s;
    if (info.isFile())
        return u"file"_s;
    return u"special"_s;
}

bool makeLink(const QString &target, const QString &link)
{
    return QFile::link(target, link);
}

// A listening socket bound to `path`; returns its descriptor, or -1.
int makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket >= 0 &&
        ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

} // namespace

class TestWriteTargets : public QObject
{
    Q_OBJECT

private:
    StringTable table;

private slots:
    void init() { fillTable(table, letteredEntries(u"abc"_s)); }

    // Every setup leaves the name "out" in the folder, pointing at or being something that is not
    // a regular file; the writer must refuse it and leave the folder as it was.
    void refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("setup");
        const char *setups[] = {"fifo",           "link to fifo",     "chain of links to fifo",
                                "socket",         "folder",           "link to folder",
                                "link to itself", "loop of two links"};
        for (const Writer &writer : writers)
            for (const char *setup : setups)
                QTest::addRow("%s, %s", writer.name, setup)
                    << QString::fromLatin1(writer.name) << QString::fromLatin1(setup);
    }

    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, writer);
        QFETCH(QString, setup);
        QTemporaryDir dir;
        const QString out = dir.filePath(u"out"_s);
        const QByteArray fifo = QFile::encodeName(dir.filePath(u"fifo"_s));
        int socket = -1;
        const auto closeSocket = qScopeGuard([&socket] {
            if (socket >= 0)
                ::close(socket);
        });
        if (setup.contains(u"fifo"_s))
            QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
        if (setup == u"fifo")
            QVERIFY(QFile::rename(dir.filePath(u"fifo"_s), out));
        else if (setup == u"link to fifo")
            QVERIFY(makeLink(dir.filePath(u"fifo"_s), out));
        else if (setup == u"chain of links to fifo")
            QVERIFY(makeLink(dir.filePath(u"fifo"_s), dir.filePath(u"middle"_s)) &&
                    makeLink(dir.filePath(u"middle"_s), out));
        else if (setup == u"socket")
            QVERIFY((socket = makeSocket(out)) >= 0);
        else if (setup == u"folder")
            QVERIFY(QDir(dir.path()).mkdir(u"out"_s));
        else if (setup == u"link to folder")
            QVERIFY(QDir(dir.path()).mkdir(u"folder"_s) &&
                    makeLink(dir.filePath(u"folder"_s), out));
        else if (setup == u"link to itself")
            QVERIFY(makeLink(out, out));
        else if (setup == u"loop of two links")
            QVERIFY(makeLink(dir.filePath(u"other"_s), out) &&
                    makeLink(out, dir.filePath(u"other"_s)));
        const QStringList before = contentsOf(dir.path());
        QStringList kinds;
        for (const QString &name : before)
            kinds << kindAt(dir.filePath(name));

        const WriteResult result = writerNamed(writer).toPath(out, table);

        QVERIFY(!result.ok);
        QCOMPARE(result.reason, WriteFailure::NotAFile);
        QVERIFY2(result.error.contains(out), qPrintable(result.error));
        QCOMPARE(contentsOf(dir.path()), before);
        QStringList kindsAfter;
        for (const QString &name : before)
            kindsAfter << kindAt(dir.filePath(name));
        QCOMPARE(kindsAfter, kinds);
    }

    // A link survives a save through it; the file it ends at is replaced whole and keeps its
    // permissions. (A link that leads nowhere is refused: see tst_savekeepsfile.)
    void followsLinksToTheFileTheyEndAt_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("links");
        for (const Writer &writer : writers) {
            QTest::addRow("%s, one link to a file", writer.name)
                << QString::fromLatin1(writer.name) << 1;
            QTest::addRow("%s, two links to a file", writer.name)
                << QString::fromLatin1(writer.name) << 2;
        }
    }

    void followsLinksToTheFileTheyEndAt()
    {
        QFETCH(QString, writer);
        QFETCH(int, links);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"real"_s));
        const QString target = dir.filePath(u"real/target"_s);
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(writeWholeFile(target, QByteArray(100000, 'x')));
        QVERIFY(QFile::setPermissions(target, permissions));
        QString pointsAt = target;
        for (int i = 0; i < links; ++i) {
            const QString link = dir.filePath(u"link%1"_s.arg(i));
            QVERIFY(makeLink(pointsAt, link));
            pointsAt = link;
        }

        const WriteResult result = writerNamed(writer).toPath(pointsAt, table);

        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(readWholeFile(target), bytesOf(writerNamed(writer), table));
        QVERIFY(QFileInfo(pointsAt).isSymbolicLink());
        QCOMPARE(QFile::permissions(target) & 0x7077, permissions);
        QCOMPARE(contentsOf(dir.filePath(u"real"_s)), QStringList{u"target"_s});
    }

    // The temporary file has a short name of its own, so the longest name the file system allows
    // can be saved over as well as created.
    void longestNameIsCreatedAndReplaced_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("name");
        for (const Writer &writer : writers) {
            QTest::addRow("%s, 255 bytes", writer.name)
                << QString::fromLatin1(writer.name) << QString(255, u'n');
            // 2 bytes in UTF-8 each: 127 of them and one more byte make 255.
            QTest::addRow("%s, 255 bytes of UTF-8", writer.name)
                << QString::fromLatin1(writer.name) << QString(127, QChar(0x00E9)) + u'n';
        }
    }

    void longestNameIsCreatedAndReplaced()
    {
        QFETCH(QString, writer);
        QFETCH(QString, name);
        QCOMPARE(QFile::encodeName(name).size(), 255);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        StringTable first;
        fillTable(first, letteredEntries(u"x"_s));
        WriteResult result = writerNamed(writer).toPath(path, first);
        QVERIFY2(result.ok, qPrintable(result.error));
        result = writerNamed(writer).toPath(path, table);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(readWholeFile(path), bytesOf(writerNamed(writer), table));
        QCOMPARE(contentsOf(dir.path()), QStringList{name});
    }

    // Whatever point of the file the disk fills at, the writer names the system's reason. A file
    // size limit stops the writes as a full disk does, also for root; its reason is "File too
    // large" where a full disk's would be "No space left on device". The small table fits in the
    // buffers a file device may keep, whose late flush once lost the reason; the large one is
    // written in many chunks.
    void fullDiskNamesTheCause_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("fillLevel");
        for (const Writer &writer : writers)
            for (const int entries : {100, 20000})
                for (int level = 0; level < 13; ++level)
                    QTest::addRow("%s, %d entries, full at %d/13", writer.name, entries, level)
                        << QString::fromLatin1(writer.name) << entries << level;
    }

    void fullDiskNamesTheCause()
    {
        QFETCH(QString, writer);
        QFETCH(int, entries);
        QFETCH(int, fillLevel);
        StringTable content;
        for (int i = 0; i < entries; ++i) {
            StringEntry *entry = content.insertAfterCursor();
            entry->key = QString::number(i);
            entry->value = QString(40, QChar(0x00E9));
        }
        const qint64 size = bytesOf(writerNamed(writer), content).size();
        QTemporaryDir dir;
        const QString path = dir.filePath(u"out"_s);
        const QString cause = QString::fromLocal8Bit(std::strerror(EFBIG));
        const int status = runWithFileSizeLimit(size * fillLevel / 13 + 100, [&] {
            const WriteResult result = writerNamed(writer).toPath(path, content);
            return !result.ok && result.reason == WriteFailure::CannotWrite &&
                   result.error.contains(cause);
        });
        QCOMPARE(status, 0);
        QCOMPARE(contentsOf(dir.path()), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestWriteTargets)
#include "tst_writetargets.moc"
