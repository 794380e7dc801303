/*
 * Makes writes fail in ways that stop root too: prepareWriteFault shapes the folder and returns
 * the path to write, and the run functions fork a child so that a file limit, a changed identity
 * or a crash stays out of the test process. runAsUser builds on runInChild.
 */
#include "faultinjection.h"

#include "testbytes.h"

#include <QDir>

#include <vector>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Quillet {

const char *writeFaultName(WriteFault fault)
{
    switch (fault) {
    case WriteFault::ParentIsAFile:
        return "parent is a regular file";
    case WriteFault::FolderAtTarget:
        return "folder at the target's name";
    case WriteFault::MissingFolder:
        return "missing folder";
    case WriteFault::FullDisk:
        return "full disk";
    }
    return "";
}

QString prepareWriteFault(WriteFault fault, const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    switch (fault) {
    case WriteFault::ParentIsAFile: {
        const QString parent = dir.filePath(u"not-a-folder"_s);
        return writeWholeFile(parent, "a file, not a folder") ? parent + u'/' + fileName
                                                              : QString();
    }
    case WriteFault::FolderAtTarget:
        return dir.mkpath(fileName + u"/inside"_s) ? dir.filePath(fileName) : QString();
    case WriteFault::MissingFolder:
        return dir.exists() ? dir.filePath(u"missing/"_s + fileName) : QString();
    case WriteFault::FullDisk:
        return dir.exists() ? dir.filePath(fileName) : QString();
    }
    return {};
}

int runWithFileSizeLimit(qint64 maxFileSize, const std::function<bool()> &action)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(maxFileSize), rlim_t(maxFileSize)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
        // _exit, not exit, so the forked child runs no atexit handlers or static destructors
        // inherited from the test process and flushes none of its copied buffers a second time.
        _exit(action() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

ChildEnd runInChild(const std::function<bool()> &action)
{
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0)
        _exit(action() ? 0 : 1);
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return {};
    // A signal gives exitStatus -1 and the signal number; a normal exit gives its status and
    // signal 0; a failed fork or wait leaves the defaults, -1 and 0.
    if (WIFSIGNALED(status))
        return {-1, WTERMSIG(status)};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0};
}

int runAsUser(unsigned uid, unsigned gid, const QList<unsigned> &groups,
              const std::function<bool()> &action)
{
    return runInChild([&] {
               std::vector<gid_t> supplementary(groups.begin(), groups.end());
               // The groups are set before the user, since a child that has given up root may no
               // longer change them; any failure exits with 3, which cannot be mistaken for the
               // action's 0 or 1.
               if (setgroups(supplementary.size(), supplementary.data()) != 0 ||
                   setresgid(gid, gid, gid) != 0 || setresuid(uid, uid, uid) != 0)
                   _exit(3);
               return action();
           })
        .exitStatus;
}

} // namespace Quillet
