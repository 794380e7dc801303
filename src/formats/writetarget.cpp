#include "writetarget.h"

#include <QFileInfo>

namespace Quillet {

namespace {

// As many links as Linux follows in one path before it calls it a loop.
constexpr int maxLinksFollowed = 40;

WriteResult refuse(const QString &path, const QString &what)
{
    return WriteResult::failure(WriteFailure::NotAFile,
                                path + QStringLiteral(" is ") + what +
                                    QStringLiteral(", not a regular file; nothing was written"));
}

} // namespace

WriteResult resolveWriteTarget(const QString &path, QString &target)
{
    QFileInfo info(path);
    for (int links = 0; info.isSymbolicLink(); ++links) {
        if (links == maxLinksFollowed)
            return refuse(path, QStringLiteral("a loop of symbolic links"));
        info.setFile(info.symLinkTarget());
    }
    if (info.exists() && !info.isFile()) {
        const QString name = info.filePath() == path ? path
                                                     : path +
                                                           QStringLiteral(" (through its "
                                                                          "links, ") +
                                                           info.filePath() + u')';
        return refuse(name, info.isDir() ? QStringLiteral("a folder")
                                         : QStringLiteral("a device, a FIFO or a socket"));
    }
    target = info.filePath();
    return WriteResult::success();
}

} // namespace Quillet
