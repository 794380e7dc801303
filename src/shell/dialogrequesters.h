#pragma once

#include "commands/requesters.h"
#include "dialogtexts.h"

#include <QMessageBox>

class QWidget;

namespace Quillet {

// The commands' requesters and message boxes as the user meets them: Qt's modal dialogs over the
// window, with their buttons worded from the catalogue. A message that comes while the window is
// not shown yet (about the start-up file) waits for showHeldMessages(), so that it comes up over
// the window rather than alone in a corner of the screen. The search requester proposes the text
// last searched for while the program runs.
class DialogRequesters : public Requesters
{
public:
    // `window` is the parent of every dialog and outlives this; `texts` words their buttons.
    DialogRequesters(QWidget &window, const DialogTexts &texts);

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

    // Shows, in order, the messages that came while the window was hidden; for the window to call
    // once it is on screen.
    void showHeldMessages();

private:
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    void showMessage(const Message &message);

    QWidget &window;
    const DialogTexts texts;
    QList<Message> heldMessages;
    QString lastSearch;
};

} // namespace Quillet
