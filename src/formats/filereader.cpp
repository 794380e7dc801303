#include "filereader.h"

#include "platform/filestamp.h"
#include "systemcause.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace Quillet {

ReadResult readFile(const QString &path, const std::function<ReadResult(QIODevice &)> &readContent)
{
    // An empty name is refused before Qt is asked, which would warn about it on the console.
    if (path.isEmpty())
        return ReadResult::failure(ReadFailure::CannotOpen,
                                   QStringLiteral("cannot open: no file name given"),
                                   SystemCause::Missing);
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int openError = errno;
        return ReadResult::failure(ReadFailure::CannotOpen,
                                   QStringLiteral("cannot open: ") + file.errorString(),
                                   openFailureCause(path, openError));
    }
    // A device gives data without end (/dev/zero, /dev/urandom) or a whole disk; neither is a
    // table. Pipes stay allowed: their readers stop where a table must end.
    if (isDevice(file.handle()))
        return ReadResult::failure(ReadFailure::NotRegularFile,
                                   QStringLiteral("cannot read: a device, not a file"),
                                   SystemCause::NotRegularFile);
    return readContent(file);
}

ReadResult checkRegularFile(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists())
        return ReadResult::failure(ReadFailure::CannotOpen,
                                   QStringLiteral("cannot open: no such file"),
                                   SystemCause::Missing);
    if (file.isFile())
        return ReadResult::success();
    return ReadResult::failure(ReadFailure::NotRegularFile, QStringLiteral("not a regular file"),
                               file.isDir() ? SystemCause::IsFolder : SystemCause::NotRegularFile);
}

} // namespace Quillet
