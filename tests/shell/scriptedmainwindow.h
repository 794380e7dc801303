#pragma once

#include "shell/mainwindow.h"

#include <QList>
#include <QString>
#include <QStringList>

// The real MainWindow, widgets and all, with its modal requesters and message boxes answered from
// a script and recorded, so a GUI test never waits on a modal dialog.
class ScriptedMainWindow : public MainWindow
{
    Q_OBJECT

public:
    struct Shown
    {
        QString title;
        QString text;
    };

    using MainWindow::MainWindow;

    QString askOpenPath(const QString &title, const QString &defaultPath,
                        const QString &pattern) override;
    QString askSavePath(const QString &title, const QString &defaultPath,
                        const QString &pattern) override;
    QString askSearchText(const QString &title, const QString &prompt) override;
    void showInformation(const QString &title, const QString &text) override;
    void showWarning(const QString &title, const QString &text) override;
    PromptAnswer askYesNoCancel(const QString &title, const QString &text) override;
    void openWithDefaultApplication(const QString &path) override;

    // Answers given in order; an exhausted script answers as a cancel would.
    QStringList pathAnswers;
    QStringList searchAnswers;
    QList<PromptAnswer> promptAnswers;

    QList<Shown> requesters; // each requester's title and prompt or default path
    QList<Shown> informations;
    QList<Shown> warnings;
    QStringList openedFiles;
};
