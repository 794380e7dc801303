#pragma once

#include "commands/requesters.h"
#include "dialogtexts.h"

#include <QMessageBox>
#include <QString>

namespace Quillet {

// The warning box that asks a question: Yes, No and, where the user may also step back, Cancel.
// Escape and the close box mean Cancel where there is one, else No. The text is shown as plain
// text, whatever it holds; the buttons are worded by `texts`.
class QuestionBox : public QMessageBox
{
    Q_OBJECT

public:
    enum class Choices { YesNo, YesNoCancel };

    QuestionBox(QWidget *parent, Choices choices, const QString &title, const QString &text,
                const DialogTexts &texts);

    // The user's answer; what Escape gives while no button was chosen.
    PromptAnswer answer() const;

    // Runs the box modally and returns the answer.
    static PromptAnswer ask(QWidget *parent, Choices choices, const QString &title,
                            const QString &text, const DialogTexts &texts);

private:
    PromptAnswer escapeAnswer;
};

} // namespace Quillet
