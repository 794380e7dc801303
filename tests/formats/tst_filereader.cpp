/*
 * Runs checkRegularFile on each kind of path, built again in a fresh temporary folder for every
 * row: a file, a link to it, a dangling link, a missing name, an empty name, a folder, a FIFO and
 * a link to /dev/null. Each row gives the expected ok flag, ReadFailure and SystemCause.
 */
#include "formats/filereader.h"
#include "testbytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace Quillet;

// What the editor asks before it opens a file the user named: only a regular file, reached through
// any links, may be opened; a pipe is told apart without being opened, which would block.
class TestFileReader : public QObject
{
    Q_OBJECT

private slots:
    void regularFileCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<ReadFailure>("reason");
        QTest::addColumn<SystemCause>("cause");
        QTest::newRow("a regular file")
            << u"file"_s << true << ReadFailure::None << SystemCause::None;
        QTest::newRow("a link to a regular file")
            << u"link-to-file"_s << true << ReadFailure::None << SystemCause::None;
        QTest::newRow("missing") << u"missing"_s << false << ReadFailure::CannotOpen
                                 << SystemCause::Missing;
        QTest::newRow("a dangling link")
            << u"dangling"_s << false << ReadFailure::CannotOpen << SystemCause::Missing;
        // An empty name is reported as missing, the same as a name that does not exist.
        QTest::newRow("no name") << QString() << false << ReadFailure::CannotOpen
                                 << SystemCause::Missing;
        QTest::newRow("a folder") << u"folder"_s << false << ReadFailure::NotRegularFile
                                  << SystemCause::IsFolder;
        QTest::newRow("a pipe without a writer")
            << u"pipe"_s << false << ReadFailure::NotRegularFile << SystemCause::NotRegularFile;
        QTest::newRow("a link to a device")
            << u"link-to-device"_s << false << ReadFailure::NotRegularFile
            << SystemCause::NotRegularFile;
    }

    void regularFileCheck()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QFETCH(ReadFailure, reason);
        QFETCH(SystemCause, cause);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir folder(dir.path());
        QVERIFY(writeWholeFile(folder.filePath(u"file"_s), "x"));
        QVERIFY(QFile::link(folder.filePath(u"file"_s), folder.filePath(u"link-to-file"_s)));
        // The link's target "gone" is never created, so following the link finds nothing.
        QVERIFY(QFile::link(folder.filePath(u"gone"_s), folder.filePath(u"dangling"_s)));
        QVERIFY(QFile::link(u"/dev/null"_s, folder.filePath(u"link-to-device"_s)));
        QVERIFY(folder.mkdir(u"folder"_s));
        // mkfifo is the POSIX call that creates a named pipe and returns 0 on success. Nothing
        // ever opens this pipe for writing, so checking it must not open it.
        QCOMPARE(mkfifo(QFile::encodeName(folder.filePath(u"pipe"_s)).constData(), 0600), 0);

        // An empty name is passed as it is instead of being joined to the folder, so that row
        // checks an empty path rather than a path inside the folder.
        const ReadResult result = checkRegularFile(name.isEmpty() ? name : folder.filePath(name));

        QCOMPARE(result.ok, ok);
        QCOMPARE(result.reason, reason);
        QCOMPARE(result.cause, cause);
    }
};

QTEST_GUILESS_MAIN(TestFileReader)
#include "tst_filereader.moc"
