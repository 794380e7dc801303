/*
 * Forces an open file's data to disk through its handle, with fsync, or _commit on Windows, and on
 * failure turns errno into the text of `reason`.
 */
#include "filesync.h"

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace Quillet {

bool syncToDisk(QFileDevice &file, QString &reason)
{
#ifdef Q_OS_WIN
    const bool synced = _commit(file.handle()) == 0;
#else
    const bool synced = fsync(file.handle()) == 0;
#endif
    if (!synced)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    return synced;
}

} // namespace Quillet
