#pragma once

#include <QFile>
#include <QFlags>
#include <QString>

namespace Quillet {

// What replacing an existing file by a new one would not keep as it was.
enum class ReplacementConcern {
    OwnerChanges = 0x1,   // the file belongs to another user, and only root can give it back
    GroupChanges = 0x2,   // its group is one the user is not in
    ReadOnly = 0x4,       // no one may write it: its mode has no write permission for the user
    OtherHardLinks = 0x8, // other names share the file; a new file would part them from it
};
Q_DECLARE_FLAGS(ReplacementConcerns, ReplacementConcern)
Q_DECLARE_OPERATORS_FOR_FLAGS(ReplacementConcerns)

// What replacing the regular file at `path` (a real path, see findWritePlace) would change.
ReplacementConcerns replacementConcernsOf(const QString &path);

// A new file beside the one it is to replace, under a hidden name of its own
// (".quillet-XXXXXXXXXX.tmp"). Only its owner may open it from its first instant, so a private
// file's new contents are never readable by others; it takes its final mode, owner, group,
// access control lists and extended attributes only once its contents are written. Until it has
// replaced its target, destroying it removes it, and so does SIGINT, SIGTERM or SIGHUP once
// removeReplacementFilesOnSignals() has been called.
class ReplacementFile
{
public:
    ReplacementFile() = default;
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;
    ~ReplacementFile();

    // Creates the file in `folder`; false with the system's error number in `error`.
    bool createIn(const QString &folder, int &error);
    // The open file, unbuffered, for the content to be written to.
    QFileDevice &device() { return file; }
    QString path() const { return name; }

    // Puts the file's data on the disk, so that after the rename a power cut cannot leave an empty
    // or partial file under the old name.
    bool sync(int &error);
    // Gives the file what the file at `original` has: mode, owner, group, access control lists and
    // extended attributes. With `bestEffort`, what the user may not set is left out; otherwise
    // that is a failure.
    bool takeAttributesOf(const QString &original, bool bestEffort, int &error);
    // Gives the file the mode a new file of the user gets.
    bool takeNewFileMode(int &error);
    // Closes the file and renames it to `target` in the same folder, in one step: readers see the
    // old file or the new one, never a mix. On failure the file is removed.
    bool replace(const QString &target, int &error);

private:
    void discard();

    int descriptor = -1; // where the system has descriptors of its own
    QFile file;
    QString name;
};

// Puts the folder that holds `path` on the disk, so that a rename in it outlives a crash.
bool syncFolderOf(const QString &path, int &error);

// Makes SIGINT, SIGTERM and SIGHUP remove a replacement file that is being written before they end
// the process. For programs, not for libraries: it sets the process's handlers.
void removeReplacementFilesOnSignals();

} // namespace Quillet
