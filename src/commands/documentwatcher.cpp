#include "documentwatcher.h"

#include <QFile>

#include <sys/stat.h>

namespace Quillet {

FileState FileState::of(const QString &filePath)
{
    struct stat status;
    if (filePath.isEmpty() || ::stat(QFile::encodeName(filePath).constData(), &status) != 0)
        return {};
    return {true, quint64(status.st_ino), qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

DocumentWatcher::DocumentWatcher(std::function<void()> changed) : changed(std::move(changed))
{
    QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &watcher, [this] {
        watchAgain();
        this->changed();
    });
}

void DocumentWatcher::follow(const QString &path)
{
    if (!watcher.files().isEmpty())
        watcher.removePaths(watcher.files());
    filePath = path;
    known = FileState::of(filePath);
    acknowledged = known;
    watchAgain();
}

bool DocumentWatcher::changedSinceKnown() const
{
    return !filePath.isEmpty() && FileState::of(filePath) != known;
}

bool DocumentWatcher::takeUnheardChange()
{
    const FileState now = FileState::of(filePath);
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
