#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace Quillet {

// Write failures as the tests make them. CI runs as root, and root writes through read-only
// permissions, so each of them stops root too.
enum class WriteFault {
    ParentIsAFile,  // a regular file stands where the target's folder should be
    FolderAtTarget, // a folder, not empty, stands at the target's name
    MissingFolder,  // the target's folder does not exist
    FullDisk,       // the disk fills up: run the write through runWithFileSizeLimit
};

// The fault as a data row names it: "parent is a regular file", and so on.
const char *writeFaultName(WriteFault fault);

// Sets up `fault` in `folder` for a file named `fileName` and returns the path to write to, or an
// empty text when the setup itself failed. A full disk needs no setup: its path is the plain
// target, where the caller may place the old file first.
QString prepareWriteFault(WriteFault fault, const QString &folder, const QString &fileName);

// Runs `action` in a child process whose files may not grow beyond `maxFileSize` bytes (a full
// disk that stops root too; SIGXFSZ is ignored, so a write past the limit fails with an error).
// The child's exit status is `action`'s result: 0 when it returned true, 1 when false; 2 when the
// limit could not be set. Returns that status, or -1 when the child did not exit normally.
int runWithFileSizeLimit(qint64 maxFileSize, const std::function<bool()> &action);

// How a child process ended: its exit status when it exited, else the signal that ended it.
struct ChildEnd
{
    int exitStatus = -1;
    int signal = 0;
};

// Runs `action` in a child process, which exits 0 when it returned true and 1 when false.
ChildEnd runInChild(const std::function<bool()> &action);

// Runs `action` in a child process as the user `uid` with the group `gid` and the supplementary
// `groups`, which needs root; the exit status is as for runInChild, or 3 when the child could not
// become that user, and -1 when it did not exit normally.
int runAsUser(unsigned uid, unsigned gid, const QList<unsigned> &groups,
              const std::function<bool()> &action);

} // namespace Quillet
