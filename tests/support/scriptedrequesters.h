#pragma once

#include "commands/requesters.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Quillet {

// Which of the modal requesters was asked.
enum class RequesterKind { Open, Save, Search, YesNoCancel, YesNo, Proceed, Choice, Row, Report };

// The commands' requesters and message boxes answered from a script and recorded, for the command
// tests and the GUI tests alike: a test says what the user will answer and sees which requester
// was asked, with what, and every message shown, and no test ever waits on a modal dialog.
class ScriptedRequesters : public Requesters
{
public:
    struct Request
    {
        RequesterKind kind;
        QString title;
        QString text;    // the default path of a file requester, the prompt of any other
        QString pattern; // the pattern of a file requester, "description|filter"; the button of
                         // a request to proceed; the two buttons of a choice, joined by "|"; the
                         // button of a report, then its options, joined by "|"
    };
    struct Message
    {
        QString title;
        QString text;
        bool error = false; // an error box (something failed) rather than a warning
    };

    // Answers given in order. An exhausted script cancels a requester and a choice, answers No to
    // the question about unsaved changes (so the command goes on, as most tests want) and Yes to a
    // Yes/No question such as replacing a file and to a request to proceed (any answer but Yes
    // cancels that).
    QStringList pathAnswers;
    QStringList searchAnswers;
    QList<PromptAnswer> promptAnswers;
    // The rows chosen from tables, in order; an exhausted script closes the table (-1).
    QList<int> rowAnswers;
    // The reports answered, in order: the options ticked when going on, none for Cancel; an
    // exhausted script cancels.
    QList<std::optional<QList<bool>>> reportAnswers;

    QList<Request> asked;         // every requester asked, in order
    QList<RowChoice> tablesShown; // the table of every row requester and report, in order
    QList<Message> informations;
    // Every warning and error box, in order: both tell the user of something that went wrong,
    // and a test that expects neither expects this empty.
    QList<Message> warnings;

    // The kinds of the requesters asked, in order.
    QList<RequesterKind> requesterKinds() const;
    // The patterns of the file requesters asked, in order.
    QStringList filePatterns() const;

    QString askOpenPath(const QString &title, const QString &defaultPath,
                        const QString &pattern) override;
    QString askSavePath(const QString &title, const QString &defaultPath,
                        const QString &pattern) override;
    QString askSearchText(const QString &title, const QString &prompt) override;
    void showInformation(const QString &title, const QString &text) override;
    void showWarning(const QString &title, const QString &text) override;
    void showError(const QString &title, const QString &text) override;
    PromptAnswer askYesNoCancel(const QString &title, const QString &text) override;
    PromptAnswer askYesNo(const QString &title, const QString &text) override;
    bool askToProceed(const QString &title, const QString &text,
                      const QString &proceedText) override;
    PromptAnswer askChoice(const QString &title, const QString &text, const QString &yesText,
                           const QString &noText) override;
    int askRow(const QString &title, const QString &text, const RowChoice &choice,
               const QString &chooseText) override;
    std::optional<QList<bool>> askToProceedWith(const QString &title, const QString &text,
                                                const RowChoice &rows, const QStringList &options,
                                                const QString &proceedText) override;
};

} // namespace Quillet
