#include "formats/binaryformat.h"
#include "table/stringtable.h"
#include "testbytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <climits>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

const QString tableName = u"t.txt.strings.bin"_s;

void fillLargeTable(StringTable &table, QChar fill)
{
    table.clear();
    for (int i = 0; i < 2000; ++i) {
        StringEntry *entry = table.insertAfterCursor();
        entry->key = QString::number(i);
        entry->value = QString(200, fill);
    }
}

// A child process that saves two tables to the same file over and over, each save replacing the
// other. It never ends by itself, so the destructor kills it on every way out of a round: a failed
// check cannot leave it saving forever.
class SavingChild
{
public:
    SavingChild(const QString &base, StringTable &first, StringTable &second)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        pid = fork();
        if (pid == 0) {
#ifdef Q_OS_LINUX
            prctl(PR_SET_PDEATHSIG, SIGKILL); // nor may it outlive the test
#endif
            close(ready[0]);
            // One save before the clock starts, so that the kill moments measure saving rather
            // than the new process getting its own copies of the memory it writes.
            writeBinaryTable(base, second);
            const char started = 1;
            if (write(ready[1], &started, 1) != 1)
                _exit(1);
            for (;;) {
                writeBinaryTable(base, first);
                writeBinaryTable(base, second);
            }
        }
        close(ready[1]);
        char started = 0;
        running = pid > 0 && read(ready[0], &started, 1) == 1;
        close(ready[0]);
    }

    ~SavingChild()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    pid_t id() const
    {
        return pid;
    }
    // Whether the child runs and is about to start its first save.
    bool isRunning() const
    {
        return running;
    }

    // Freezes the child where it stands: from here on it does nothing until it is killed, so what
    // it holds now is what it holds when it dies.
    bool stop()
    {
        int status = 0;
        return ::kill(pid, SIGSTOP) == 0 && waitpid(pid, &status, WUNTRACED) == pid &&
               WIFSTOPPED(status);
    }

    // Kills the child and waits for its end; true when the kill is what ended it.
    bool kill()
    {
        int status = 0;
        const bool killed = ::kill(pid, SIGKILL) == 0 && waitpid(pid, &status, 0) == pid &&
                            WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        pid = 0;
        return killed;
    }

private:
    pid_t pid = -1;
    bool running = false;
};

// Whether the process `pid` holds a file in `folder` open. A save keeps its temporary file open
// beside the target from the start of the save until it is complete. On Linux Qt makes that file
// without a name (O_TMPFILE) and it vanishes with the killed process, so only the process's
// descriptors show it; elsewhere the killed save leaves it behind under a name.
bool holdsFileIn(pid_t pid, const QString &folder)
{
#ifdef Q_OS_LINUX
    const QDir descriptors(u"/proc/%1/fd"_s.arg(pid));
    for (const QString &name :
         descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[PATH_MAX];
        const ssize_t size = readlink(QFile::encodeName(descriptors.filePath(name)).constData(),
                                      target, sizeof target);
        if (size > 0 && QFile::decodeName(QByteArray(target, size)).startsWith(folder + u'/'))
            return true;
    }
#else
    Q_UNUSED(pid);
    Q_UNUSED(folder);
#endif
    return false;
}

// Removes every file in `folder` but the table and tells whether there was one: the temporary
// file of a save that was killed after its file got a name and before it replaced the table.
bool removeLeftTemporaryFiles(const QString &folder)
{
    bool found = false;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (name != tableName) {
            found = true;
            QFile::remove(QDir(folder).filePath(name));
        }
    }
    return found;
}

} // namespace

// A save interrupted at any moment must leave the file as one complete version or the other.
class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    // The kill moments are drawn from twice the time one save takes here and now, so they fall
    // inside the saves on a fast machine, a busy one and under the sanitizers alike; whether a
    // kill did land inside a save is read from what the save holds, not from the clock.
    void killedSaveLeavesAWholeVersion()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString base = dir.filePath(u"t"_s);
        const QString file = dir.filePath(tableName);
        StringTable first;
        StringTable second;
        fillLargeTable(first, QChar(u'a'));
        fillLargeTable(second, QChar(u'b'));
        QVERIFY(writeBinaryTable(base, second).ok);
        const QByteArray secondBytes = readWholeFile(file);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(writeBinaryTable(base, first).ok);
        const qint64 saveTime = clock.nsecsElapsed();
        const QByteArray firstBytes = readWholeFile(file);
        QVERIFY(firstBytes != secondBytes);

        QRandomGenerator random(20261213);
        const int rounds = 200;
        int killsInsideASave = 0;
        for (int round = 0; round < rounds; ++round) {
            SavingChild child(base, first, second);
            QVERIFY2(child.isRunning(), "the saving process did not start");
            std::this_thread::sleep_for(std::chrono::nanoseconds(random.bounded(2 * saveTime)));
            QVERIFY(child.stop());
            const bool holdsTemporaryFile = holdsFileIn(child.id(), dir.path());
            QVERIFY(child.kill());

            const QByteArray now = readWholeFile(file);
            QVERIFY2(now == firstBytes || now == secondBytes,
                     qPrintable(u"round %1: %2 bytes"_s.arg(round).arg(now.size())));
            if (removeLeftTemporaryFiles(dir.path()) || holdsTemporaryFile)
                ++killsInsideASave;
        }
        qInfo("%d of %d kills landed inside a save of %.1f ms", killsInsideASave, rounds,
              double(saveTime) / 1e6);
        // Outside a save the child spends only the moments between completing one file and
        // opening the next, so a good share of the kills must have found it saving (with the
        // sanitizers on a busy machine, more than four in five did).
        QVERIFY2(
            killsInsideASave >= rounds / 4,
            qPrintable(
                u"only %1 of %2 kills landed inside a save"_s.arg(killsInsideASave).arg(rounds)));
    }
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
