#include "atomicfilewriter.h"

#include "systemcause.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace Quillet {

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
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int openError = errno;
        return WriteResult::failure(
            WriteFailure::CannotCreate,
            QStringLiteral("cannot create the file or a temporary file beside it in ") +
                QFileInfo(path).absolutePath() + QStringLiteral(" (") + file.errorString() +
                QStringLiteral("); the file is not rewritten in place, so it stays unchanged"),
            openFailureCause(path, openError));
    }

    WriteResult result = writeContent(file);
    // QSaveFile keeps data in a buffer; a full disk may show only when that buffer goes out, and
    // commit() alone does not always notice, so the flush is checked before committing.
    errno = 0;
    if (result.ok && !file.flush())
        result =
            WriteResult::failure(WriteFailure::CannotWrite,
                                 QStringLiteral("cannot write the file: ") + file.errorString(),
                                 errno == 0 ? SystemCause::DiskFull : systemCauseOf(errno));
    if (!result.ok) {
        file.cancelWriting();
        return result;
    }
    errno = 0;
    if (!file.commit())
        return WriteResult::failure(WriteFailure::CannotComplete,
                                    QStringLiteral("cannot complete the file: ") +
                                        file.errorString(),
                                    errno == 0 ? SystemCause::Other : systemCauseOf(errno));
    return WriteResult::success();
}

} // namespace Quillet
