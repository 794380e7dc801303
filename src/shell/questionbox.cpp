/*
 * Builds the question box on QMessageBox in one of two ways. The first uses the standard Yes, No
 * and, optionally, Cancel buttons. The second uses two worded buttons plus Cancel. Each
 * constructor records which buttons count as Yes and No, and what Escape stands for. After exec,
 * answer() maps the clicked button to a PromptAnswer, and ask wraps construction, exec and answer
 * in one call.
 */
#include "questionbox.h"

#include <QPushButton>

namespace Quillet {

// The member initialisers run after the base class has made its standard buttons, so button()
// finds Yes and No there. escapeAnswer matches the escape button set in the body.
QuestionBox::QuestionBox(QWidget *parent, Choices choices, const QString &title,
                         const QString &text, const DialogTexts &texts)
    : QMessageBox(QMessageBox::Warning, title, text,
                  choices == Choices::YesNoCancel
                      ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                      : QMessageBox::Yes | QMessageBox::No,
                  parent),
      yesButton(button(QMessageBox::Yes)), noButton(button(QMessageBox::No)),
      escapeAnswer(choices == Choices::YesNoCancel ? PromptAnswer::Cancel : PromptAnswer::No)
{
    setTextFormat(Qt::PlainText);
    // Yes is the default, so Enter answers Yes.
    setDefaultButton(QMessageBox::Yes);
    setEscapeButton(choices == Choices::YesNoCancel ? QMessageBox::Cancel : QMessageBox::No);
    setButtonTexts(*this, texts);
}

// Only Cancel is a standard button here. The two worded buttons are added in the body, so their
// pointers are set there rather than in the initialisers.
QuestionBox::QuestionBox(QWidget *parent, const QString &title, const QString &text,
                         const QString &yesText, const QString &noText, const DialogTexts &texts)
    : QMessageBox(QMessageBox::Question, title, text, QMessageBox::Cancel, parent),
      escapeAnswer(PromptAnswer::Cancel)
{
    setTextFormat(Qt::PlainText);
    // Either button goes on with the command, each its own way.
    QPushButton *first = addButton(yesText, QMessageBox::AcceptRole);
    yesButton = first;
    // Both buttons take AcceptRole, so either one closes the box as going on; answer() tells them
    // apart by pointer.
    noButton = addButton(noText, QMessageBox::AcceptRole);
    setDefaultButton(first);
    setEscapeButton(QMessageBox::Cancel);
    setButtonTexts(*this, texts);
}

PromptAnswer QuestionBox::answer() const
{
    const QAbstractButton *chosen = clickedButton();
    // With no button recorded, the answer is whatever Escape stands for.
    if (!chosen)
        return escapeAnswer;
    if (chosen == yesButton)
        return PromptAnswer::Yes;
    if (chosen == noButton)
        return PromptAnswer::No;
    // In a Yes/No box button(Cancel) is null, and `chosen` is never null here, so this test never
    // matches there.
    if (chosen == button(QMessageBox::Cancel))
        return PromptAnswer::Cancel;
    return escapeAnswer;
}

PromptAnswer QuestionBox::ask(QWidget *parent, Choices choices, const QString &title,
                              const QString &text, const DialogTexts &texts)
{
    QuestionBox box(parent, choices, title, text, texts);
    box.exec();
    return box.answer();
}

} // namespace Quillet
