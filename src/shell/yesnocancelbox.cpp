#include "yesnocancelbox.h"

namespace Quillet {

YesNoCancelBox::YesNoCancelBox(QWidget *parent, const QString &title, const QString &text)
    : QMessageBox(QMessageBox::Warning, title, text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent)
{
    setDefaultButton(QMessageBox::Yes);
    setEscapeButton(QMessageBox::Cancel);
}

PromptAnswer YesNoCancelBox::answer() const
{
    switch (standardButton(clickedButton())) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    default:
        return PromptAnswer::Cancel;
    }
}

PromptAnswer YesNoCancelBox::ask(QWidget *parent, const QString &title, const QString &text)
{
    YesNoCancelBox box(parent, title, text);
    box.exec();
    return box.answer();
}

} // namespace Quillet
