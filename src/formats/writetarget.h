#pragma once

#include "formatresult.h"

#include <QString>

namespace Quillet {

// Finds the file that a write to `path` replaces: a symbolic link is followed to its final target,
// so the link survives and the file it points at is replaced. That target must be a regular file
// or a name that does not exist yet; a folder, a device, a FIFO, a socket or a loop of links is
// refused as NotAFile (a device or FIFO would otherwise be swapped for a regular file, and
// /dev/null with it when run as root). On success `target` holds the final target's path.
WriteResult resolveWriteTarget(const QString &path, QString &target);

} // namespace Quillet
