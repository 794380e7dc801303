/*
 * Polls for the active modal widget while a trigger runs, and hands each new dialog to a callback
 * once.
 */
#include "modaldialogwatch.h"

#include <QApplication>

namespace Quillet {

ModalDialogWatch::ModalDialogWatch(std::function<void(QWidget &dialog)> handle)
    : handle(std::move(handle))
{
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [this] {
        QWidget *dialog = QApplication::activeModalWidget();
        // lastHandled skips a dialog that was already handed over, because it stays active until
        // the handler's close takes effect.
        if (!dialog || dialog == lastHandled)
            return;
        lastHandled = dialog;
        ++seen;
        this->handle(*dialog);
    });
    poll.start();
}

bool handleModalDialog(const std::function<void()> &trigger,
                       const std::function<void(QWidget &dialog)> &handle)
{
    const ModalDialogWatch watch(handle);
    trigger();
    return watch.dialogsSeen() > 0;
}

} // namespace Quillet
