#include "atomicfilewriter.h"

#include <QFileInfo>
#include <QSaveFile>

namespace Quillet {

WriteResult writeAll(QIODevice &device, const char *bytes, qint64 size)
{
    while (size > 0) {
        const qint64 written = device.write(bytes, size);
        if (written <= 0) {
            const QString reason = device.errorString();
            return WriteResult::failure(WriteFailure::CannotWrite,
                                        reason.isEmpty() ? QStringLiteral("the disk may be full")
                                                         : reason);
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
    if (!file.open(QIODevice::WriteOnly))
        return WriteResult::failure(
            WriteFailure::CannotCreate,
            QStringLiteral("cannot create the file or a temporary file beside it in ") +
                QFileInfo(path).absolutePath() + QStringLiteral(" (") + file.errorString() +
                QStringLiteral("); the file is not rewritten in place, so it stays unchanged"));

    WriteResult result = writeContent(file);
    // QSaveFile keeps data in a buffer; a full disk may show only when that buffer goes out, and
    // commit() alone does not always notice, so the flush is checked before committing.
    if (result.ok && !file.flush())
        result =
            WriteResult::failure(WriteFailure::CannotWrite,
                                 QStringLiteral("cannot write the file: ") + file.errorString());
    if (!result.ok) {
        file.cancelWriting();
        return result;
    }
    if (!file.commit())
        return WriteResult::failure(WriteFailure::CannotComplete,
                                    QStringLiteral("cannot complete the file: ") +
                                        file.errorString());
    return WriteResult::success();
}

} // namespace Quillet
