#include "formats/binaryformat.h"
#include "table/stringtable.h"
#include "testbytes.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Quillet;

namespace {

void fillLargeTable(StringTable &table, QChar fill)
{
    table.clear();
    for (int i = 0; i < 3000; ++i) {
        StringEntry *entry = table.insertAfterCursor();
        entry->key = QString::number(i);
        entry->value = QString(300, fill);
    }
}

} // namespace

// A save interrupted at any moment must leave the file as one complete version or the other.
class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void killedSaveLeavesAWholeVersion()
    {
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("t"));
        const QString file = binaryFileFormat.fileName(base);
        StringTable first;
        StringTable second;
        fillLargeTable(first, QChar(u'a'));
        fillLargeTable(second, QChar(u'b'));
        QVERIFY(writeBinaryTable(base, second).ok);
        const QByteArray secondBytes = readWholeFile(file);
        QVERIFY(writeBinaryTable(base, first).ok);
        const QByteArray firstBytes = readWholeFile(file);
        QVERIFY(firstBytes != secondBytes);

        QRandomGenerator random(20261213);
        int sawFirst = 0;
        int sawSecond = 0;
        for (int round = 0; round < 200; ++round) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                for (;;) {
                    static_cast<void>(writeBinaryTable(base, second));
                    static_cast<void>(writeBinaryTable(base, first));
                }
            }
            usleep(random.bounded(1000, 30000));
            kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status));
            const QByteArray now = readWholeFile(file);
            QVERIFY2(now == firstBytes || now == secondBytes,
                     qPrintable(QStringLiteral("round %1: %2 bytes").arg(round).arg(now.size())));
            (now == firstBytes ? sawFirst : sawSecond) += 1;
            // A killed save leaves its temporary file behind; clear them so they cannot pile up.
            for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
                if (name != QStringLiteral("t.txt.strings.bin"))
                    QFile::remove(dir.filePath(name));
        }
        // Both versions were seen, so the kills did land while the child was saving.
        QVERIFY(sawFirst > 0 && sawSecond > 0);
    }
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
