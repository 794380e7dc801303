/*
 * Answers every requester from queues that a test fills beforehand, and records each call. File
 * and search requesters pop their own queues, all yes/no style prompts share promptAnswers, and
 * rows and reports have their own. Messages are only recorded. Each queue is used front first, so
 * answers must be listed in the order the code under test asks.
 */
#include "scriptedrequesters.h"

namespace Quillet {

namespace {

QString nextAnswer(QStringList &answers)
{
    // An empty text is how a file or search requester reports cancel, so a script that has run out
    // reads as the user cancelling.
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

} // namespace

QList<RequesterKind> ScriptedRequesters::requesterKinds() const
{
    QList<RequesterKind> kinds;
    for (const Request &request : asked)
        kinds.append(request.kind);
    return kinds;
}

QStringList ScriptedRequesters::filePatterns() const
{
    QStringList patterns;
    for (const Request &request : asked) {
        // Only Open and Save requests carry a file pattern; the other kinds reuse that field for
        // their buttons.
        if (request.kind == RequesterKind::Open || request.kind == RequesterKind::Save)
            patterns.append(request.pattern);
    }
    return patterns;
}

QString ScriptedRequesters::askOpenPath(const QString &title, const QString &defaultPath,
                                        const QString &pattern)
{
    asked.append({RequesterKind::Open, title, defaultPath, pattern});
    return nextAnswer(pathAnswers);
}

QString ScriptedRequesters::askSavePath(const QString &title, const QString &defaultPath,
                                        const QString &pattern)
{
    asked.append({RequesterKind::Save, title, defaultPath, pattern});
    return nextAnswer(pathAnswers);
}

QString ScriptedRequesters::askSearchText(const QString &title, const QString &prompt)
{
    asked.append({RequesterKind::Search, title, prompt, QString()});
    return nextAnswer(searchAnswers);
}

void ScriptedRequesters::showInformation(const QString &title, const QString &text)
{
    informations.append({title, text});
}

void ScriptedRequesters::showWarning(const QString &title, const QString &text)
{
    warnings.append({title, text, false});
}

void ScriptedRequesters::showError(const QString &title, const QString &text)
{
    warnings.append({title, text, true});
}

PromptAnswer ScriptedRequesters::askYesNoCancel(const QString &title, const QString &text)
{
    asked.append({RequesterKind::YesNoCancel, title, text, QString()});
    // With promptAnswers {Cancel}, the first call returns Cancel and the second finds the list
    // empty and returns No.
    return promptAnswers.isEmpty() ? PromptAnswer::No : promptAnswers.takeFirst();
}

PromptAnswer ScriptedRequesters::askYesNo(const QString &title, const QString &text)
{
    asked.append({RequesterKind::YesNo, title, text, QString()});
    return promptAnswers.isEmpty() ? PromptAnswer::Yes : promptAnswers.takeFirst();
}

bool ScriptedRequesters::askToProceed(const QString &title, const QString &text,
                                      const QString &proceedText)
{
    asked.append({RequesterKind::Proceed, title, text, proceedText});
    // A scripted No is taken from the queue and returns false, just as Cancel would.
    return promptAnswers.isEmpty() || promptAnswers.takeFirst() == PromptAnswer::Yes;
}

PromptAnswer ScriptedRequesters::askChoice(const QString &title, const QString &text,
                                           const QString &yesText, const QString &noText)
{
    // The buttons "Keep" and "Replace" are recorded as "Keep|Replace".
    asked.append({RequesterKind::Choice, title, text, yesText + u'|' + noText});
    return promptAnswers.isEmpty() ? PromptAnswer::Cancel : promptAnswers.takeFirst();
}

int ScriptedRequesters::askRow(const QString &title, const QString &text, const RowChoice &choice,
                               const QString &chooseText)
{
    asked.append({RequesterKind::Row, title, text, chooseText});
    // The table is recorded whether or not a row is answered, so tablesShown stays in step with
    // the Row and Report requests.
    tablesShown.append(choice);
    return rowAnswers.isEmpty() ? -1 : rowAnswers.takeFirst();
}

std::optional<QList<bool>> ScriptedRequesters::askToProceedWith(const QString &title,
                                                                const QString &text,
                                                                const RowChoice &rows,
                                                                const QStringList &options,
                                                                const QString &proceedText)
{
    asked.append(
        {RequesterKind::Report, title, text, (QStringList{proceedText} + options).join(u'|')});
    tablesShown.append(rows);
    // std::nullopt stands for Cancel; a scripted list of ticks is returned as it was given.
    return reportAnswers.isEmpty() ? std::nullopt : reportAnswers.takeFirst();
}

} // namespace Quillet
