#pragma once

#include "formatresult.h"

#include <QIODevice>
#include <QString>

#include <functional>

namespace Quillet {

// Writes a file so that the old one stays whole until the new one is complete: the content goes to
// a temporary file beside it that replaces the old file only when every byte has been written and
// flushed. The file is never rewritten in place, which a crash or a full disk would leave cut:
// where no temporary file can be created in the folder, the save fails (CannotCreate, with a
// message naming the folder) and the old file is untouched. `writeContent` writes everything
// through the device it is given and reports failure; then nothing replaces the old file.
WriteResult writeFileAtomically(const QString &path,
                                const std::function<WriteResult(QIODevice &)> &writeContent);

// Writes all of `bytes` to `device`, treating a short write as the failure it is (a full disk can
// otherwise pass unnoticed).
WriteResult writeAll(QIODevice &device, const char *bytes, qint64 size);

} // namespace Quillet
