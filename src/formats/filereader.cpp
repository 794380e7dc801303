#include "filereader.h"

#include <QFile>

#include <sys/stat.h>

namespace Quillet {

ReadResult readFile(const QString &path, const std::function<ReadResult(QIODevice &)> &readContent)
{
    // An empty name is refused before Qt is asked, which would warn about it on the console.
    if (path.isEmpty())
        return ReadResult::failure(ReadFailure::CannotOpen,
                                   QStringLiteral("cannot open: no file name given"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::failure(ReadFailure::CannotOpen,
                                   QStringLiteral("cannot open: ") + file.errorString());
    // A device gives data without end (/dev/zero, /dev/urandom) or a whole disk; neither is a
    // table. Pipes stay allowed: their readers stop where a table must end.
    struct stat status = {};
    if (fstat(file.handle(), &status) == 0 && (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)))
        return ReadResult::failure(ReadFailure::NotAFile,
                                   QStringLiteral("cannot read: a device, not a file"));
    return readContent(file);
}

} // namespace Quillet
