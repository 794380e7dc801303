/*
 * Puts the commands' questions and messages to the user through Qt's modal dialogs. Each dialog is
 * parented to the window, and each call builds, runs and reads its dialog before it returns. File
 * paths, search text and yes/no answers come from the requester and box classes. Plain messages
 * all go through showMessage, which holds them in heldMessages while the window is hidden;
 * showHeldMessages later sends them back through that same path. The last non-empty search is kept
 * in lastSearch and offered again on the next search.
 */
#include "dialogrequesters.h"

#include "filerequester.h"
#include "questionbox.h"
#include "reportdialog.h"
#include "rowchoicedialog.h"
#include "searchrequester.h"

#include <QPushButton>

#include <utility>

namespace Quillet {

DialogRequesters::DialogRequesters(QWidget &window, const DialogTexts &texts)
    : window(window), texts(texts)
{}

QString DialogRequesters::askOpenPath(const QString &title, const QString &defaultPath,
                                      const QString &pattern)
{
    // Open and save differ only in the requester kind they pass, and what the requester gives back
    // is returned unchanged.
    return FileRequester::ask(&window, FileRequesterKind::Open, title, defaultPath, pattern, texts);
}

QString DialogRequesters::askSavePath(const QString &title, const QString &defaultPath,
                                      const QString &pattern)
{
    return FileRequester::ask(&window, FileRequesterKind::Save, title, defaultPath, pattern, texts);
}

QString DialogRequesters::askSearchText(const QString &title, const QString &prompt)
{
    // lastSearch is handed in for the requester to propose, and it is updated only after the
    // answer returns.
    const QString answer = SearchRequester::ask(&window, title, prompt, texts, lastSearch);
    // An empty answer may be Escape, which must not make the requester forget the last search.
    if (!answer.isEmpty())
        lastSearch = answer;
    return answer;
}

void DialogRequesters::showInformation(const QString &title, const QString &text)
{
    showMessage({QMessageBox::Information, title, text});
}

void DialogRequesters::showWarning(const QString &title, const QString &text)
{
    showMessage({QMessageBox::Warning, title, text});
}

void DialogRequesters::showError(const QString &title, const QString &text)
{
    showMessage({QMessageBox::Critical, title, text});
}

void DialogRequesters::showMessage(const Message &message)
{
    // While the window is hidden the message is queued, not shown; showHeldMessages later brings
    // it back through this method once the window is visible.
    if (!window.isVisible()) {
        heldMessages.append(message);
        return;
    }
    // Plain text: a catalogue text or a file name is shown as it is, never read as markup.
    QMessageBox box(message.icon, message.title, message.text, QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    // Rewords whichever of OK, Yes, No and Cancel the box has; here that is only OK.
    setButtonTexts(box, texts);
    box.exec();
}

void DialogRequesters::showHeldMessages()
{
    // Taken first, so that a message coming while one of these is on screen is not shown twice.
    const QList<Message> messages = std::exchange(heldMessages, {});
    for (const Message &message : messages)
        showMessage(message);
}

PromptAnswer DialogRequesters::askYesNoCancel(const QString &title, const QString &text)
{
    return QuestionBox::ask(&window, QuestionBox::Choices::YesNoCancel, title, text, texts);
}

PromptAnswer DialogRequesters::askYesNo(const QString &title, const QString &text)
{
    return QuestionBox::ask(&window, QuestionBox::Choices::YesNo, title, text, texts);
}

bool DialogRequesters::askToProceed(const QString &title, const QString &text,
                                    const QString &proceedText)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Cancel, &window);
    box.setTextFormat(Qt::PlainText);
    setButtonTexts(box, texts);
    // The proceed button carries the caller's caption and is kept so that it can be compared with
    // the clicked button after exec returns.
    const QPushButton *proceed = box.addButton(proceedText, QMessageBox::AcceptRole);
    // Going on is the step that loses something, so Enter alone does not take it.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // True only when that button was clicked, so Cancel, Escape and closing the box all give
    // false.
    return box.clickedButton() == proceed;
}

int DialogRequesters::askRow(const QString &title, const QString &text, const RowChoice &choice,
                             const QString &chooseText)
{
    RowChoiceDialog dialog(&window, title, text, choice, chooseText, texts.close);
    dialog.exec();
    // Whatever chosenRow reports is returned unchanged, whether the dialog ended by a choice or by
    // its close button.
    return dialog.chosenRow();
}

PromptAnswer DialogRequesters::askChoice(const QString &title, const QString &text,
                                         const QString &yesText, const QString &noText)
{
    QuestionBox box(&window, title, text, yesText, noText, texts);
    box.exec();
    return box.answer();
}

std::optional<QList<bool>>
DialogRequesters::askToProceedWith(const QString &title, const QString &text, const RowChoice &rows,
                                   const QStringList &options, const QString &proceedText)
{
    ReportDialog dialog(&window, title, text, rows, options, proceedText, texts.cancel);
    // Anything but acceptance gives no answer at all, which keeps a cancel apart from an accepted
    // list with nothing ticked.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The ticks as the dialog holds them when it was accepted, one flag per option.
    return dialog.ticked();
}

} // namespace Quillet
