/*
 * Saves by replacement through a rename. checkPlace sorts out where the path lands and turns each
 * refused kind into a WriteResult with its own failure and text. writeFileAtomically then checks
 * an existing file's concerns under KeepOrRefuse, creates a ReplacementFile in the resolved
 * folder, fills it through fillReplacement, renames it over the target and syncs the folder. Each
 * step returns at its first failure, so no later step runs after one fails. Failure texts join a
 * fixed phrase with strerror's wording, and the SystemCause comes from the same error number.
 */
#include "atomicfilewriter.h"

#include "platform/replacementfile.h"
#include "platform/writeplace.h"
#include "systemcause.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>

namespace Quillet {

namespace {

// strerror's text, converted from the locale's 8-bit encoding.
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

WriteResult refuseNotAFile(const QString &path, const WritePlace &place)
{
    // Any kind other than LinkLoop or Folder is worded as a device, a FIFO or a socket.
    QString what = place.kind == WritePlace::LinkLoop ? QStringLiteral("a loop of symbolic links")
                   : place.kind == WritePlace::Folder
                       ? QStringLiteral("a folder")
                       : QStringLiteral("a device, a FIFO or a socket");
    // When links led elsewhere, the resolved path is named too, so a link ending at "/data/dir"
    // reads "a folder at the end of its links (/data/dir)". A loop has no end to name.
    if (place.kind != WritePlace::LinkLoop && place.path != QFileInfo(path).absoluteFilePath())
        what += QStringLiteral(" at the end of its links (") + place.path + u')';
    // Only a folder or a special file gets a system cause; a link loop gets none.
    const SystemCause cause = place.kind == WritePlace::Folder    ? SystemCause::IsFolder
                              : place.kind == WritePlace::Special ? SystemCause::NotRegularFile
                                                                  : SystemCause::None;
    return WriteResult::failure(WriteFailure::NotAFile,
                                path + QStringLiteral(" is ") + what +
                                    QStringLiteral(", not a regular file; nothing was written"),
                                cause);
}

// Checks where a write to `path` lands; on success `place` is a regular file or a new name.
WriteResult checkPlace(const QString &path, WritePlace &place)
{
    // Every WritePlace kind has a case: RegularFile and NewName pass, and Unreachable breaks out
    // to the failure after the switch.
    place = findWritePlace(path);
    switch (place.kind) {
    case WritePlace::RegularFile:
    case WritePlace::NewName:
        return WriteResult::success();
    case WritePlace::Folder:
    case WritePlace::Special:
    case WritePlace::LinkLoop:
        return refuseNotAFile(path, place);
    case WritePlace::DanglingLink:
        return WriteResult::failure(
            WriteFailure::UnsafeLink,
            place.link + QStringLiteral(" is a symbolic link to ") + place.path +
                QStringLiteral(", where nothing is; nothing is written through a link that leads "
                               "nowhere"));
    case WritePlace::ForeignLink:
        return WriteResult::failure(
            WriteFailure::UnsafeLink,
            place.link + QStringLiteral(" is a symbolic link of another user in a folder that "
                                        "everyone may write; it is not followed and nothing was "
                                        "written"));
    case WritePlace::MissingFolder:
        return WriteResult::failure(WriteFailure::CannotCreate,
                                    QStringLiteral("cannot create ") + path + QStringLiteral(": ") +
                                        systemReason(place.error) + QStringLiteral(" (") +
                                        place.path + u')',
                                    systemCauseOf(place.error));
    case WritePlace::Unreachable:
        break;
    }
    return WriteResult::failure(WriteFailure::CannotCreate,
                                QStringLiteral("cannot reach ") + path + QStringLiteral(": ") +
                                    systemReason(place.error) + QStringLiteral(" (") + place.path +
                                    u')',
                                systemCauseOf(place.error));
}

// One clause per concern in a fixed order, so ReadOnly with OtherHardLinks gives "it is read-only;
// other names…". No concerns give an empty text.
QString concernsText(ReplacementConcerns concerns)
{
    QStringList reasons;
    if (concerns & ReplacementConcern::OwnerChanges)
        reasons << QStringLiteral("it belongs to another user, and a new file would be yours");
    if (concerns & ReplacementConcern::GroupChanges)
        reasons << QStringLiteral("its group is one you are not in, and a new file would be in "
                                  "yours");
    if (concerns & ReplacementConcern::ReadOnly)
        reasons << QStringLiteral("it is read-only");
    if (concerns & ReplacementConcern::OtherHardLinks)
        reasons << QStringLiteral("other names (hard links) share it and would keep the old "
                                  "contents");
    return reasons.join(QStringLiteral("; "));
}

// Every caller's `what` ends in ": ", so the system reason follows it directly.
WriteResult failed(WriteFailure reason, const QString &what, int error)
{
    return WriteResult::failure(reason, what + systemReason(error), systemCauseOf(error));
}

// Writes the content into `file` and gives it what the old file at `target` has (or a new file's
// mode), ready to take its place.
WriteResult fillReplacement(ReplacementFile &file, const QString &target, bool targetExists,
                            ReplacePolicy policy,
                            const std::function<WriteResult(QIODevice &)> &writeContent)
{
    // Content, then sync, then attributes, all before any rename. The data is on the disk before
    // the new file can take the old one's name.
    if (WriteResult written = writeContent(file.device()); !written.ok)
        return written;
    int error = 0;
    if (!file.sync(error))
        return failed(WriteFailure::CannotWrite, QStringLiteral("cannot write the file: "), error);
    // An existing target hands on what it has, with ReplaceAnyway passed as true; a new name only
    // gets the new-file mode.
    const bool kept =
        targetExists ? file.takeAttributesOf(target, policy == ReplacePolicy::ReplaceAnyway, error)
                     : file.takeNewFileMode(error);
    if (!kept)
        return failed(WriteFailure::CannotComplete,
                      QStringLiteral("cannot give the new file the old one's owner, permissions "
                                     "or attributes: "),
                      error);
    return WriteResult::success();
}

} // namespace

// Walks the path as a save would; anything but a regular file, a new name included, has no
// concerns.
ReplacementConcerns replacementConcerns(const QString &path)
{
    const WritePlace place = findWritePlace(path);
    return place.kind == WritePlace::RegularFile ? replacementConcernsOf(place.path)
                                                 : ReplacementConcerns();
}

// A partial write moves the pointer on and shrinks the size, so 10 of 25 bytes written leave 15 to
// send from bytes + 10.
WriteResult writeAll(QIODevice &device, const char *bytes, qint64 size)
{
    while (size > 0) {
        // Cleared first, so a failure that set errno can be told from one that did not.
        errno = 0;
        const qint64 written = device.write(bytes, size);
        if (written <= 0) {
            // A write that fails without an error number has found no room.
            const SystemCause cause = errno == 0 ? SystemCause::DiskFull : systemCauseOf(errno);
            // Qt's error string is used when it has one; when it is empty, the disk-full wording
            // is used.
            const QString reason = device.errorString();
            return WriteResult::failure(
                WriteFailure::CannotWrite,
                reason.isEmpty() ? QStringLiteral("the disk may be full") : reason, cause);
        }
        bytes += written;
        size -= written;
    }
    return WriteResult::success();
}

WriteResult writeFileAtomically(const QString &path,
                                const std::function<WriteResult(QIODevice &)> &writeContent,
                                ReplacePolicy policy)
{
    WritePlace place;
    // The place found here serves every later step, so they act on the file the links end at and
    // not on the link.
    if (WriteResult checked = checkPlace(path, place); !checked.ok)
        return checked;
    const bool targetExists = place.kind == WritePlace::RegularFile;
    // Only an existing file under KeepOrRefuse is checked; ReplaceAnyway and new names skip the
    // check.
    if (targetExists && policy == ReplacePolicy::KeepOrRefuse) {
        if (const ReplacementConcerns concerns = replacementConcernsOf(place.path))
            return WriteResult::failure(WriteFailure::WouldChangeFile,
                                        path + QStringLiteral(" would not stay the file it is: ") +
                                            concernsText(concerns) +
                                            QStringLiteral("; nothing was written"));
    }

    // The temporary file goes in the resolved file's folder, which keeps the final rename within
    // one folder.
    const QString folder = QFileInfo(place.path).path();
    ReplacementFile file;
    int error = 0;
    // The message says whether an old file stays unchanged or nothing was written at all.
    if (!file.createIn(folder, error))
        return WriteResult::failure(
            WriteFailure::CannotCreate,
            QStringLiteral("cannot create a temporary file in ") + folder + QStringLiteral(" (") +
                systemReason(error) +
                (targetExists ? QStringLiteral("); the file is not rewritten in place, so it "
                                               "stays unchanged")
                              : QStringLiteral("); nothing was written")),
            systemCauseOf(error));
    if (WriteResult filled = fillReplacement(file, place.path, targetExists, policy, writeContent);
        !filled.ok)
        return filled;
    // Until this rename succeeds, the old file at place.path still holds its contents.
    if (!file.replace(place.path, error))
        return failed(WriteFailure::CannotComplete, QStringLiteral("cannot complete the file: "),
                      error);
    // A folder that cannot be synced is still a failure, though the file already holds the new
    // contents, as its message says.
    if (!syncFolderOf(place.path, error))
        return failed(WriteFailure::CannotComplete,
                      QStringLiteral("the file was replaced, but the system could not confirm "
                                     "that its folder is on the disk: "),
                      error);
    return WriteResult::success();
}

} // namespace Quillet
