#pragma once

#include "formatresult.h"

#include <QIODevice>
#include <QString>

#include <functional>

namespace Quillet {

// Writes a file so that the old one stays whole until the new one is complete: the content goes to
// a temporary file with a short name of its own in the same folder, which is synced to the disk
// and then takes the old file's place (and permissions) in one rename. The file is never rewritten
// in place, which a crash or a full disk would leave cut: where no temporary file can be created
// in the folder, the save fails (CannotCreate, with a message naming the folder) and the old file
// is untouched. Only a regular file or a new name is written; a symbolic link is followed to the
// file it ends at (see resolveWriteTarget). `writeContent` writes everything through the device it
// is given and reports failure; then nothing replaces the old file.
WriteResult writeFileAtomically(const QString &path,
                                const std::function<WriteResult(QIODevice &)> &writeContent);

// Writes all of `bytes` to `device`, treating a short write as the failure it is (a full disk can
// otherwise pass unnoticed).
WriteResult writeAll(QIODevice &device, const char *bytes, qint64 size);

} // namespace Quillet
