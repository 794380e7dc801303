/*
 * Gives a file's stamp and says whether a handle is a device. On Unix, stat supplies the inode,
 * the size and the nanosecond change time. Elsewhere, QFileInfo supplies the size and a
 * millisecond time, the identity stays 0, and no handle counts as a device.
 */
#include "filestamp.h"

#include <QFile>

#if defined(Q_OS_UNIX) && !defined(QUILLET_PORTABLE_PLATFORM)
#include <sys/stat.h>
#else
#include <QDateTime>
#include <QFileInfo>
#endif

namespace Quillet {

#if defined(Q_OS_UNIX) && !defined(QUILLET_PORTABLE_PLATFORM)

FileStamp fileStampOf(const QString &path)
{
    struct stat status
    {};
    // An empty or unreadable path returns the default stamp, whose exists is false.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
#ifdef Q_OS_MACOS
    const timespec changed = status.st_mtimespec;
#else
    const timespec changed = status.st_mtim;
#endif
    // For example, tv_sec 2 and tv_nsec 5 become 2000000005.
    return {true, quint64(status.st_ino), qint64(status.st_size),
            qint64(changed.tv_sec) * 1'000'000'000 + changed.tv_nsec};
}

bool isDevice(int handle)
{
    struct stat status
    {};
    return fstat(handle, &status) == 0 && (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode));
}

#else

FileStamp fileStampOf(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists())
        return {};
    // For example, 1500 ms becomes 1500000000 ns, so two changes within one millisecond compare
    // equal.
    return {true, 0, file.size(), file.lastModified().toMSecsSinceEpoch() * 1'000'000};
}

// Qt opens no devices on these systems' plain paths that this question would be about.
bool isDevice(int)
{
    return false;
}

#endif

} // namespace Quillet
