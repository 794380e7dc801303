#include "filereader.h"

#include <QFile>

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
    return readContent(file);
}

} // namespace Quillet
