/*
 * A warning box with Yes, No and Cancel buttons. The constructor makes Yes the default, gives
 * Escape to Cancel and words the buttons. ask runs the box modally, and answer turns the clicked
 * button back into a PromptAnswer.
 */
#include "yesnocancelbox.h"

namespace Quillet {

YesNoCancelBox::YesNoCancelBox(QWidget *parent, const QString &title, const QString &text,
                               const DialogTexts &texts)
    : QMessageBox(QMessageBox::Warning, title, text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent)
{
    setDefaultButton(QMessageBox::Yes);
    setEscapeButton(QMessageBox::Cancel);
    setButtonTexts(*this, texts);
}

PromptAnswer YesNoCancelBox::answer() const
{
    switch (standardButton(clickedButton())) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    // Any other button, or none at all, counts as Cancel.
    default:
        return PromptAnswer::Cancel;
    }
}

PromptAnswer YesNoCancelBox::ask(QWidget *parent, const QString &title, const QString &text,
                                 const DialogTexts &texts)
{
    YesNoCancelBox box(parent, title, text, texts);
    box.exec();
    return box.answer();
}

} // namespace Quillet
