#pragma once

#include "shell/mainwindow.h"

#include <QCoreApplication>
#include <QString>
#include <QWindow>

namespace Quillet {

// The window with the file requester answered by the benchmark, so that Merge and Reference table
// run without a dialog.
class BenchWindow : public MainWindow
{
public:
    using MainWindow::MainWindow;

    QString askOpenPath(const QString &, const QString &, const QString &) override
    {
        return openAnswer;
    }

    QString openAnswer;
};

// Shows the window and returns once it is on screen, laid out.
inline void waitUntilShown(MainWindow &window)
{
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace Quillet
