#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace Quillet {

// Watches for modal dialogs while it lives: each one that comes up is handed to `handle` once, from
// the event loop the dialog itself runs, so a test can read, answer or close a real dialog that the
// code under test opened and waits on. A timer is the one way into a modal loop that the test did
// not start; it looks every 10 ms.
class ModalDialogWatch
{
public:
    explicit ModalDialogWatch(std::function<void(QWidget &dialog)> handle);

    int dialogsSeen() const { return seen; }

private:
    std::function<void(QWidget &)> handle;
    QTimer poll;
    QPointer<QWidget> lastHandled;
    int seen = 0;
};

// Runs `trigger`, which opens a modal dialog and waits on it, and hands the dialog to `handle` once
// it is up; `handle` must close it. True when a dialog came.
bool handleModalDialog(const std::function<void()> &trigger,
                       const std::function<void(QWidget &dialog)> &handle);

} // namespace Quillet
