#pragma once

#include "formatresult.h"
#include "platform/replacementfile.h"

#include <QIODevice>
#include <QString>

#include <functional>

namespace Quillet {

// Whether a save may replace a file that would not stay the file it was (see ReplacementConcern):
// the editor asks first and the tool wants --force, so by default such a file is left alone.
enum class ReplacePolicy { KeepOrRefuse, ReplaceAnyway };

// Writes a file so that the old one stays whole until the new one is complete. The path is walked
// as the kernel walks it (findWritePlace): a symbolic link is followed to the file it ends at,
// which is replaced while the link survives; a link that leads nowhere, a link of another user in
// a shared sticky folder, a folder, a device, a FIFO, a socket and a loop of links are refused and
// nothing is written. The content goes to a private temporary file in the real folder of that
// file, which is synced to the disk, takes the old file's mode, owner, group, access control lists
// and extended attributes, and then takes its place in one rename; the folder is synced after it.
// The file is never rewritten in place, which a crash or a full disk would leave cut: where no
// temporary file can be created in the folder, the save fails (CannotCreate) and the old file is
// untouched. A file that would not stay what it was is refused (WouldChangeFile) unless `policy`
// says to replace it anyway; then what the user may not keep is left out. `writeContent` writes
// everything through the device it is given and reports failure; then nothing replaces the old
// file and no temporary file is left.
WriteResult writeFileAtomically(const QString &path,
                                const std::function<WriteResult(QIODevice &)> &writeContent,
                                ReplacePolicy policy = ReplacePolicy::KeepOrRefuse);

// What a save to `path` would not keep of the file there; none for a new name.
ReplacementConcerns replacementConcerns(const QString &path);

// Writes all of `bytes` to `device`, treating a short write as the failure it is (a full disk can
// otherwise pass unnoticed).
WriteResult writeAll(QIODevice &device, const char *bytes, qint64 size);

} // namespace Quillet
