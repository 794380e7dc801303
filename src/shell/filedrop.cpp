/*
 * Turns the addresses a drag carries into local file paths and watches widgets' drag and drop
 * events, taking only those that carry local files. Enter and move events are accepted so the drop
 * may follow; the drop's paths go to the callback given at construction.
 */
#include "filedrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace Quillet {

QStringList droppedFiles(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    // One address that is not a local file rejects the whole drop, so a local file dragged
    // together with a web link yields no paths.
    if (!std::all_of(urls.cbegin(), urls.cend(), [](const QUrl &url) { return url.isLocalFile(); }))
        return {};
    QStringList paths;
    for (const QUrl &url : urls)
        paths.append(url.toLocalFile());
    return paths;
}

FileDropFilter::FileDropFilter(QObject *parent, std::function<void(const QStringList &)> dropped)
    : QObject(parent), dropped(std::move(dropped))
{}

bool FileDropFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Several files are taken too, so that the drop can say why they do not open.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        // With no paths the event goes on to the watched widget, so dragged text still reaches the
        // fields.
        if (droppedFiles(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList paths = droppedFiles(drop->mimeData());
        if (paths.isEmpty())
            break;
        drop->acceptProposedAction();
        // Queued, so the callback runs after the drop event returns; the paths are captured by
        // value.
        QMetaObject::invokeMethod(
            this, [this, paths] { dropped(paths); }, Qt::QueuedConnection);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Quillet
