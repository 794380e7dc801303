#pragma once

#include "platform/filestamp.h"

#include <QFileSystemWatcher>
#include <QString>

#include <functional>

namespace Quillet {

// Follows the document's file so the editor notices when another program changes or removes it.
// It remembers the file as the editor last read or wrote it (`known`) and as the user last heard
// of it (`acknowledged`), so the editor's own saves never count as a change from outside, and one
// change is reported once however many notifications the other program's writing causes.
class DocumentWatcher
{
public:
    // `changed` is called from the event loop on a notification about the followed file.
    explicit DocumentWatcher(std::function<void()> changed);

    // Follows `filePath` (none when empty), taking its present state as the editor's own: called
    // after the document was read, written, or took another name.
    void follow(const QString &filePath);
    const QString &followedFile() const { return filePath; }

    // The file is not as the editor last read or wrote it.
    bool changedSinceKnown() const;
    // The file changed since the user last heard of it; marks its present state as heard of.
    bool takeUnheardChange();

private:
    // A save that replaces the file ends the file system's watch of the old one; watch again.
    void watchAgain();

    QFileSystemWatcher watcher;
    std::function<void()> changed;
    QString filePath;
    // The file's stamp as the editor last read or wrote it, and as the user last heard of it. A
    // save that replaces the file gives a new inode, so even a change within the file system's time
    // resolution is seen.
    FileStamp known;
    FileStamp acknowledged;
};

} // namespace Quillet
