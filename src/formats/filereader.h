#pragma once

#include "formatresult.h"

#include <QIODevice>
#include <QString>

#include <functional>

namespace Quillet {

// Opens the file at `path` (its complete name) for reading and hands it to `readContent`, whose
// result it returns. A file that cannot be opened, an empty path included, is reported as
// CannotOpen without calling `readContent`, so the table stays untouched; a character or block
// device is refused (NotAFile) in the same way. A pipe is handed on like a file.
ReadResult readFile(const QString &path, const std::function<ReadResult(QIODevice &)> &readContent);

// Whether `path` names a regular file (through any links), asked of the file system alone: nothing
// is opened, so a pipe without a writer cannot block the caller. A missing file is CannotOpen; a
// folder, a pipe, a device or a socket is NotRegularFile, with the cause saying which.
ReadResult checkRegularFile(const QString &path);

} // namespace Quillet
