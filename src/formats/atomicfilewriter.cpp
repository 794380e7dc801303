#include "atomicfilewriter.h"

#include "filesync.h"
#include "systemcause.h"
#include "writetarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Quillet {

namespace {

// A name of its own, short whatever the target's name (a name of 250 bytes plus a suffix would
// pass the file system's limit of 255), hidden, and unlikely to be taken.
QString temporaryNameIn(const QDir &folder)
{
    static const char16_t letters[] = u"abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QStringLiteral(".quillet-");
    for (int i = 0; i < 10; ++i)
        name += QChar(letters[QRandomGenerator::global()->bounded(36)]);
    return folder.filePath(name + QStringLiteral(".tmp"));
}

// Creates a new file beside `target` and opens it for writing. Unbuffered, so that a failing write
// reaches the device at once with the system's own reason (a short write inside Qt's buffer would
// report "Unknown error"); the writers hand over large chunks anyway.
bool createTemporaryBeside(const QString &target, QFile &file)
{
    const QDir folder = QFileInfo(target).absoluteDir();
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.setFileName(temporaryNameIn(folder));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (!file.exists())
            return false; // not a name taken by chance: the folder refuses new files
    }
    return false;
}

// Puts the complete temporary file in the target's place in one step: readers see the old file or
// the new one, never a mix.
WriteResult replaceTarget(QFile &temporary, const QString &target)
{
    QString reason;
    errno = 0;
    if (!syncToDisk(temporary, reason)) {
        const SystemCause cause = systemCauseOf(errno);
        temporary.remove();
        return WriteResult::failure(WriteFailure::CannotWrite,
                                    QStringLiteral("cannot write the file: ") + reason, cause);
    }
    errno = 0;
    temporary.close();
    if (temporary.error() != QFileDevice::NoError) {
        const SystemCause cause = errno == 0 ? SystemCause::DiskFull : systemCauseOf(errno);
        reason = temporary.errorString();
        temporary.remove();
        return WriteResult::failure(WriteFailure::CannotWrite,
                                    QStringLiteral("cannot write the file: ") + reason, cause);
    }
    std::error_code error;
    std::filesystem::rename(temporary.filesystemFileName(), QFile(target).filesystemFileName(),
                            error);
    if (error) {
        temporary.remove();
        return WriteResult::failure(WriteFailure::CannotComplete,
                                    QStringLiteral("cannot complete the file: ") +
                                        QString::fromStdString(error.message()),
                                    systemCauseOf(error.value()));
    }
    return WriteResult::success();
}

} // namespace

WriteResult writeAll(QIODevice &device, const char *bytes, qint64 size)
{
    while (size > 0) {
        errno = 0;
        const qint64 written = device.write(bytes, size);
        if (written <= 0) {
            // A write that fails without an error number has found no room.
            const SystemCause cause = errno == 0 ? SystemCause::DiskFull : systemCauseOf(errno);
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
                                const std::function<WriteResult(QIODevice &)> &writeContent)
{
    QString target;
    if (WriteResult resolved = resolveWriteTarget(path, target); !resolved.ok)
        return resolved;

    QFile temporary;
    errno = 0;
    if (!createTemporaryBeside(target, temporary)) {
        const QString folder = QFileInfo(target).absolutePath();
        return WriteResult::failure(
            WriteFailure::CannotCreate,
            QStringLiteral("cannot create a temporary file in ") + folder + QStringLiteral(" (") +
                temporary.errorString() +
                QStringLiteral("); the file is not rewritten in place, so it stays unchanged"),
            openFailureCause(folder, errno));
    }
    // The old file's permissions carry over before any content is there to be read; a new file
    // has the usual ones for a file the user creates.
    const QFileInfo old(target);
    if (old.exists())
        temporary.setPermissions(old.permissions());

    if (WriteResult written = writeContent(temporary); !written.ok) {
        temporary.remove();
        return written;
    }
    return replaceTarget(temporary, target);
}

} // namespace Quillet
