#include "formats/binaryformat.h"
#include "table/stringtable.h"
#include "testbytes.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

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
            // One save before the parent looks, so that the kills find it saving rather than
            // getting its own copies of the memory it writes.
            static_cast<void>(writeBinaryTableWithEnding(base, second));
            const char started = 1;
            if (write(ready[1], &started, 1) != 1)
                _exit(1);
            for (;;) {
                static_cast<void>(writeBinaryTableWithEnding(base, first));
                static_cast<void>(writeBinaryTableWithEnding(base, second));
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

    // Freezes the child where it stands: until it resumes it does nothing, so what it holds now
    // is what it holds if it is killed.
    bool stop()
    {
        int status = 0;
        return ::kill(pid, SIGSTOP) == 0 && waitpid(pid, &status, WUNTRACED) == pid &&
               WIFSTOPPED(status);
    }
    // Lets a frozen child go on.
    bool resume()
    {
        int status = 0;
        return ::kill(pid, SIGCONT) == 0 && waitpid(pid, &status, WCONTINUED) == pid &&
               WIFCONTINUED(status);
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

// Whether `folder` holds a file beside the table: the temporary file of a save, which exists under
// its hidden name from the start of the save until it replaces the table.
bool holdsTemporaryFile(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden) != QStringList{tableName};
}

// Removes every file in `folder` but the table: what a save killed before it completed left.
void removeLeftTemporaryFiles(const QString &folder)
{
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (name != tableName)
            QFile::remove(QDir(folder).filePath(name));
    }
}

} // namespace

// A save interrupted at any moment must leave the file as one complete version or the other.
class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    // Half the kills land inside a save: the child is frozen, looked at, and let go on until it
    // is caught with its temporary file beside the table. The other half land wherever the child
    // is after a few random turns of the scheduler. No clock decides anything, so the test is the
    // same on a fast machine, a busy one and under the sanitizers.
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
        QVERIFY(writeBinaryTableWithEnding(base, second).ok);
        const QByteArray secondBytes = readWholeFile(file);
        QVERIFY(writeBinaryTableWithEnding(base, first).ok);
        const QByteArray firstBytes = readWholeFile(file);
        QVERIFY(firstBytes != secondBytes);

        QRandomGenerator random(20261213);
        const int rounds = 200;
        for (int round = 0; round < rounds; ++round) {
            SavingChild child(base, first, second);
            QVERIFY2(child.isRunning(), "the saving process did not start");
            const bool insideASave = round % 2 == 0;
            for (int turn = random.bounded(64); turn > 0; --turn)
                std::this_thread::yield();
            QVERIFY(child.stop());
            // The child saves nearly all the time, so a few looks find it inside a save; the
            // bound only keeps a broken writer from looping here forever.
            for (int look = 0; insideASave && !holdsTemporaryFile(dir.path()); ++look) {
                QVERIFY2(look < 100000, "the child was never caught inside a save");
                QVERIFY(child.resume());
                std::this_thread::yield();
                QVERIFY(child.stop());
            }
            QVERIFY(child.kill());

            const QByteArray now = readWholeFile(file);
            QVERIFY2(now == firstBytes || now == secondBytes,
                     qPrintable(u"round %1: %2 bytes"_s.arg(round).arg(now.size())));
            removeLeftTemporaryFiles(dir.path());
        }
    }
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
