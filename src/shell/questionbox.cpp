#include "questionbox.h"

namespace Quillet {

QuestionBox::QuestionBox(QWidget *parent, Choices choices, const QString &title,
                         const QString &text, const DialogTexts &texts)
    : QMessageBox(QMessageBox::Warning, title, text,
                  choices == Choices::YesNoCancel
                      ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                      : QMessageBox::Yes | QMessageBox::No,
                  parent),
      escapeAnswer(choices == Choices::YesNoCancel ? PromptAnswer::Cancel : PromptAnswer::No)
{
    setTextFormat(Qt::PlainText);
    setDefaultButton(QMessageBox::Yes);
    setEscapeButton(choices == Choices::YesNoCancel ? QMessageBox::Cancel : QMessageBox::No);
    setButtonTexts(*this, texts);
}

PromptAnswer QuestionBox::answer() const
{
    switch (standardButton(clickedButton())) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::Cancel:
        return PromptAnswer::Cancel;
    default:
        return escapeAnswer;
    }
}

PromptAnswer QuestionBox::ask(QWidget *parent, Choices choices, const QString &title,
                              const QString &text, const DialogTexts &texts)
{
    QuestionBox box(parent, choices, title, text, texts);
    box.exec();
    return box.answer();
}

} // namespace Quillet
