// How the tool saves, seen from outside: what the system is asked to do (through strace, as a
// reviewer of durability would look), and what it refuses to replace unasked.
#include "tablefixture.h"
#include "testfixtures.h"
#include "toolprocess.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace Quillet;

class TestCliSaving : public QObject
{
    Q_OBJECT

private slots:
    // The data is synced before the rename and the folder after it: without the second, a crash
    // right after a reported success can bring the old file back.
    void syncsTheFileThenRenamesThenSyncsTheFolder()
    {
        const QString strace = QStandardPaths::findExecutable(u"strace"_s);
        if (strace.isEmpty())
            QSKIP("strace is not installed (scripts/deps installs it)");
        TableFixture files;
        const QString input = files.write(u"in.json"_s, numbered(u"k"_s, 3));
        const QString output = files.path(u"out.txt.strings.bin"_s);
        const QString log = files.path(u"calls.log"_s);

        const ToolRun run =
            runToolUnder(strace,
                         {u"-f"_s, u"-qq"_s, u"-o"_s, log, u"-e"_s,
                          u"trace=openat,rename,renameat,renameat2,fsync,fdatasync"_s},
                         {u"convert"_s, input, output});
        if (run.exitCode != 0 && run.err.contains("ptrace"))
            QSKIP("this machine does not let strace trace a process");
        QCOMPARE(run.exitCode, 0);
        const QStringList calls = QString::fromUtf8(readWholeFile(log)).split(u'\n');

        // Follows each descriptor from its opening to its fsync, in the order of the calls.
        const QRegularExpression opened(
            u"openat\\(AT_FDCWD, \"([^\"]+)\", ([^)]*)\\)\\s+= (\\d+)"_s);
        const QRegularExpression renamed(
            u"rename(?:at2?)?\\((?:AT_FDCWD, )?\"([^\"]+)\", (?:AT_FDCWD, )?\"([^\"]+)\".*\\s+= 0"_s);
        const QRegularExpression synced(u"f(?:data)?sync\\((\\d+)\\)\\s+= 0"_s);
        QHash<QString, QString> openFiles; // descriptor -> path
        QStringList events;
        for (const QString &call : calls) {
            if (const auto match = opened.match(call); match.hasMatch())
                openFiles[match.captured(3)] = match.captured(1);
            else if (const auto match = renamed.match(call); match.hasMatch())
                events << u"rename "_s + QFileInfo(match.captured(1)).fileName().left(9) +
                              u" -> "_s + QFileInfo(match.captured(2)).fileName();
            else if (const auto match = synced.match(call); match.hasMatch())
                events << u"sync "_s + openFiles.value(match.captured(1));
        }
        const QString folder = QFileInfo(output).canonicalPath();
        const qsizetype rename = events.indexOf(u"rename .quillet- -> out.txt.strings.bin"_s);
        QVERIFY2(rename > 0, qPrintable(events.join(u'\n')));
        QVERIFY2(events[rename - 1].startsWith(u"sync "_s + folder + u"/.quillet-"_s),
                 qPrintable(events.join(u'\n')));
        QVERIFY2(events.indexOf(u"sync "_s + folder, rename) > rename,
                 qPrintable(events.join(u'\n')));
    }

    // A file that would not stay what it was is replaced only with --force; without it the tool
    // names the reason, exits 2 and leaves the file and its folder as they were.
    void refusesToChangeWhatTheFileIsUnlessForced_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only") << u"read-only"_s << u"it is read-only"_s;
        QTest::newRow("other hard links") << u"hard link"_s << u"hard links"_s;
    }

    void refusesToChangeWhatTheFileIsUnlessForced()
    {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        TableFixture files;
        const QString table =
            files.write(u"t.txt.strings.bin"_s, entriesWithKeys({u"c"_s, u"a"_s, u"b"_s}));
        const QByteArray before = readWholeFile(table);
        if (setup == u"read-only")
            QVERIFY(chmod(QFile::encodeName(table).constData(), 0444) == 0);
        else
            QVERIFY(::link(QFile::encodeName(table).constData(),
                           QFile::encodeName(files.path(u"other"_s)).constData()) == 0);
        const QStringList names = files.files();

        const ToolRun refused = runTool({u"sort"_s, table});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.startsWith(diagnosticAbout(table)), refused.err.constData());
        QVERIFY2(refused.err.contains(reason.toUtf8()), refused.err.constData());
        QVERIFY2(refused.err.contains("--force"), refused.err.constData());
        QCOMPARE(readWholeFile(table), before);
        QCOMPARE(files.files(), names);

        const ToolRun forced = runTool({u"sort"_s, u"--force"_s, table});
        QCOMPARE(forced.exitCode, 0);
        QCOMPARE(keysOf(files.readBinary(u"t.txt.strings.bin"_s)),
                 (QStringList{u"a"_s, u"b"_s, u"c"_s}));
        struct stat after
        {};
        QCOMPARE(stat(QFile::encodeName(table).constData(), &after), 0);
        QCOMPARE(after.st_mode & 07777, setup == u"read-only" ? 0444u : 0644u);
    }
};

QTEST_GUILESS_MAIN(TestCliSaving)
#include "tst_cli_saving.moc"
