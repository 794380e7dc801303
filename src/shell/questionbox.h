#pragma once

#include "commands/requesters.h"
#include "dialogtexts.h"

#include <QMessageBox>
#include <QString>

class QAbstractButton;

namespace Quillet {

// The box that asks a question. Either a warning answered Yes, No and, where the user may also
// step back, Cancel; or a question answered with one of two ways to go on, each worded for what it
// does (the first answers Yes and is the default, the second answers No), or Cancel. A button
// worded for what it does is a plain button, never a relabelled Yes or No, so no style gives it the
// icon of a Yes or a No. Escape and the close box mean Cancel where there is one, else No. The text
// is shown as plain text, whatever it holds; the standard buttons are worded by `texts`.
class QuestionBox : public QMessageBox
{
    Q_OBJECT

public:
    enum class Choices { YesNo, YesNoCancel };

    QuestionBox(QWidget *parent, Choices choices, const QString &title, const QString &text,
                const DialogTexts &texts);
    QuestionBox(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                const QString &noText, const DialogTexts &texts);

    // The user's answer; what Escape gives while no button was chosen.
    PromptAnswer answer() const;

    // Runs the box modally and returns the answer.
    static PromptAnswer ask(QWidget *parent, Choices choices, const QString &title,
                            const QString &text, const DialogTexts &texts);

private:
    QAbstractButton *yesButton = nullptr;
    QAbstractButton *noButton = nullptr;
    PromptAnswer escapeAnswer;
};

} // namespace Quillet
