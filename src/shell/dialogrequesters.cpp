#include "dialogrequesters.h"

#include "filerequester.h"
#include "questionbox.h"
#include "searchrequester.h"

#include <QPushButton>

namespace Quillet {

DialogRequesters::DialogRequesters(QWidget &window, const DialogTexts &texts)
    : window(window), texts(texts)
{}

QString DialogRequesters::askOpenPath(const QString &title, const QString &defaultPath,
                                      const QString &pattern)
{
    return FileRequester::ask(&window, FileRequesterKind::Open, title, defaultPath, pattern, texts);
}

QString DialogRequesters::askSavePath(const QString &title, const QString &defaultPath,
                                      const QString &pattern)
{
    return FileRequester::ask(&window, FileRequesterKind::Save, title, defaultPath, pattern, texts);
}

QString DialogRequesters::askSearchText(const QString &title, const QString &prompt)
{
    return SearchRequester::ask(&window, title, prompt, texts);
}

void DialogRequesters::showInformation(const QString &title, const QString &text)
{
    showMessage(QMessageBox::Information, title, text);
}

void DialogRequesters::showWarning(const QString &title, const QString &text)
{
    showMessage(QMessageBox::Warning, title, text);
}

void DialogRequesters::showMessage(QMessageBox::Icon icon, const QString &title,
                                   const QString &text)
{
    // Plain text: a catalogue text or a file name is shown as it is, never read as markup.
    QMessageBox box(icon, title, text, QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    setButtonTexts(box, texts);
    box.exec();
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
    const QPushButton *proceed = box.addButton(proceedText, QMessageBox::AcceptRole);
    // Going on is the step that loses something, so Enter alone does not take it.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == proceed;
}

PromptAnswer DialogRequesters::askChoice(const QString &title, const QString &text,
                                         const QString &yesText, const QString &noText)
{
    QuestionBox box(&window, QuestionBox::Choices::YesNoCancel, title, text, texts);
    box.setIcon(QMessageBox::Question);
    box.button(QMessageBox::Yes)->setText(yesText);
    box.button(QMessageBox::No)->setText(noText);
    box.exec();
    return box.answer();
}

} // namespace Quillet
