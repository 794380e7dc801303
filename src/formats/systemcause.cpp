/*
 * Maps a failed system call's error number to a SystemCause; openFailureCause first looks at what
 * stands at the path, because a folder or a device may be refused with no telling error number.
 */
#include "systemcause.h"

#include <QFileInfo>

#include <cerrno>

namespace Quillet {

SystemCause systemCauseOf(int errorNumber)
{
    switch (errorNumber) {
    case 0:
        return SystemCause::None;
    case ENOENT:
    case ENOTDIR:
        return SystemCause::Missing;
    case EACCES:
    case EPERM:
        return SystemCause::PermissionDenied;
    case EROFS:
        return SystemCause::ReadOnly;
    case EISDIR:
        return SystemCause::IsFolder;
    case ENXIO:
    case ENODEV:
        return SystemCause::NotRegularFile;
    case ENOSPC:
    case EDQUOT:
        return SystemCause::DiskFull;
    default:
        return SystemCause::Other;
    }
}

SystemCause openFailureCause(const QString &path, int errorNumber)
{
    const QFileInfo file(path);
    if (file.isDir())
        return SystemCause::IsFolder;
    if (file.exists() && !file.isFile())
        return SystemCause::NotRegularFile;
    const SystemCause cause = systemCauseOf(errorNumber);
    // A failed open never reports None: an error number of 0 becomes Other.
    return cause == SystemCause::None ? SystemCause::Other : cause;
}

} // namespace Quillet
