#include "scriptedmainwindow.h"

namespace {

QString nextAnswer(QStringList &answers)
{
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

} // namespace

QString ScriptedMainWindow::askOpenPath(const QString &title, const QString &defaultPath,
                                        const QString &)
{
    requesters.append({title, defaultPath});
    return nextAnswer(pathAnswers);
}

QString ScriptedMainWindow::askSavePath(const QString &title, const QString &defaultPath,
                                        const QString &)
{
    requesters.append({title, defaultPath});
    return nextAnswer(pathAnswers);
}

QString ScriptedMainWindow::askSearchText(const QString &title, const QString &prompt)
{
    requesters.append({title, prompt});
    return nextAnswer(searchAnswers);
}

void ScriptedMainWindow::showInformation(const QString &title, const QString &text)
{
    informations.append({title, text});
}

void ScriptedMainWindow::showWarning(const QString &title, const QString &text)
{
    warnings.append({title, text});
}

PromptAnswer ScriptedMainWindow::askYesNoCancel(const QString &title, const QString &text)
{
    requesters.append({title, text});
    return promptAnswers.isEmpty() ? PromptAnswer::Cancel : promptAnswers.takeFirst();
}

void ScriptedMainWindow::openWithDefaultApplication(const QString &path)
{
    openedFiles.append(path);
}
