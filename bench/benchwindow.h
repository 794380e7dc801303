#pragma once

#include "commands/requesters.h"
#include "shell/mainwindow.h"

#include <QCoreApplication>
#include <QString>
#include <QWindow>

namespace Quillet {

// The requesters of a benchmark: the file requester answers what the benchmark set, so that Merge
// and Reference table run without a dialog; every other question is cancelled and every message
// passed over, so no benchmark waits on a dialog.
class BenchRequesters : public Requesters
{
public:
    QString askOpenPath(const QString &, const QString &, const QString &) override
    {
        return openAnswer;
    }
    QString askSavePath(const QString &, const QString &, const QString &) override { return {}; }
    QString askSearchText(const QString &, const QString &) override { return {}; }
    void showInformation(const QString &, const QString &) override {}
    void showWarning(const QString &, const QString &) override {}
    void showError(const QString &, const QString &) override {}
    PromptAnswer askYesNoCancel(const QString &, const QString &) override
    {
        return PromptAnswer::Cancel;
    }
    PromptAnswer askYesNo(const QString &, const QString &) override { return PromptAnswer::No; }
    bool askToProceed(const QString &, const QString &, const QString &) override { return false; }
    PromptAnswer askChoice(const QString &, const QString &, const QString &,
                           const QString &) override
    {
        return PromptAnswer::Cancel;
    }
    int askRow(const QString &, const QString &, const RowChoice &, const QString &) override
    {
        return -1;
    }
    std::optional<QList<bool>> askToProceedWith(const QString &, const QString &, const RowChoice &,
                                                const QStringList &, const QString &) override
    {
        return std::nullopt;
    }

    QString openAnswer;
};

// The window with the benchmark's requesters, which are made first so the window can hold them.
class BenchWindow : public BenchRequesters, public MainWindow
{
public:
    explicit BenchWindow(EditorState &state) : MainWindow(state, this) {}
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
