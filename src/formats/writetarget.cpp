/*
 * Follows a path's symbolic links one at a time to the file a write would replace, and refuses a
 * loop, a folder or any other existing non-regular file as NotAFile, with a message that names
 * what was found.
 */
#include "writetarget.h"

#include <QFileInfo>

namespace Quillet {

namespace {

// As many links as Linux follows in one path before it calls it a loop.
constexpr int maxLinksFollowed = 40;

WriteResult refuse(const QString &path, const QString &what, SystemCause cause)
{
    return WriteResult::failure(WriteFailure::NotAFile,
                                path + QStringLiteral(" is ") + what +
                                    QStringLiteral(", not a regular file; nothing was written"),
                                cause);
}

} // namespace

WriteResult resolveWriteTarget(const QString &path, QString &target)
{
    QFileInfo info(path);
    for (int links = 0; info.isSymbolicLink(); ++links) {
        // The check comes before each hop, so at most 40 links are followed; a chain of 41 is
        // refused as a loop.
        if (links == maxLinksFollowed)
            return refuse(path, QStringLiteral("a loop of symbolic links"), SystemCause::None);
        info.setFile(info.symLinkTarget());
    }
    if (info.exists() && !info.isFile()) {
        QString what = info.isDir() ? QStringLiteral("a folder")
                                    : QStringLiteral("a device, a FIFO or a socket");
        // The final target is named only when it differs from the given path, that is, once a link
        // was followed.
        if (info.filePath() != path)
            what += QStringLiteral(" at the end of its links (") + info.filePath() + u')';
        return refuse(path, what,
                      info.isDir() ? SystemCause::IsFolder : SystemCause::NotRegularFile);
    }
    // A name that does not exist yet also gets here and becomes the target as it stands.
    target = info.filePath();
    return WriteResult::success();
}

} // namespace Quillet
