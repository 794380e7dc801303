/*
 * Wraps a QFileSystemWatcher around one followed path. follow() sets both stamps to the file's
 * present state, each notification watches again and then calls back, and takeUnheardChange()
 * compares stamps so that repeated notifications of one change report it once.
 */
#include "documentwatcher.h"

#include <QFile>

namespace Quillet {

DocumentWatcher::DocumentWatcher(std::function<void()> changed) : changed(std::move(changed))
{
    // Watching again before the callback keeps a file that its writer replaced followed from then
    // on.
    QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &watcher, [this] {
        watchAgain();
        this->changed();
    });
}

void DocumentWatcher::follow(const QString &path)
{
    // Dropping every watched path first keeps at most one file watched.
    if (!watcher.files().isEmpty())
        watcher.removePaths(watcher.files());
    filePath = path;
    known = fileStampOf(filePath);
    acknowledged = known;
    watchAgain();
}

bool DocumentWatcher::changedSinceKnown() const
{
    return !filePath.isEmpty() && fileStampOf(filePath) != known;
}

bool DocumentWatcher::takeUnheardChange()
{
    const FileStamp now = fileStampOf(filePath);
    if (filePath.isEmpty() || now == acknowledged)
        return false;
    acknowledged = now;
    return true;
}

void DocumentWatcher::watchAgain()
{
    if (!filePath.isEmpty() && !watcher.files().contains(filePath) && QFile::exists(filePath))
        watcher.addPath(filePath);
}

} // namespace Quillet
